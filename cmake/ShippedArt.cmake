# Plays a first start without a window and keeps the art it drew: cmake -DPROGRAM=... -DSCRIPT=...
# -DWORK=folder -DOUT=folder -P ShippedArt.cmake. The same moment and seed every build, so
# the pictures come out the same.
file(REMOVE_RECURSE ${WORK} ${OUT})
# First a picture of the menu with the day's reward open: a drawn frame asks for art a script
# alone never does (the reward's plate). The reward is left for the script to take.
execute_process(
  COMMAND ${PROGRAM} --seed 5 --now 2026-12-24T10:00:00.0000000+00:00 --data-dir ${WORK}
          --screenshot ${WORK}/reward-open.png --at 4
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The first start's picture for the shipped art failed (${status}): ${errors}")
endif()
execute_process(
  COMMAND ${PROGRAM} --headless --seed 5 --now 2026-12-24T10:00:00.0000000+00:00
          --data-dir ${WORK} --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The first start for the shipped art failed (${status}): ${errors}")
endif()
file(GLOB drawn LIST_DIRECTORIES true ${WORK}/cache/art/*)
list(LENGTH drawn folders)
if(NOT folders EQUAL 1)
  message(FATAL_ERROR "The first start left ${folders} art folders in ${WORK}/cache/art")
endif()
file(COPY ${drawn} DESTINATION ${OUT})
file(REMOVE_RECURSE ${WORK})
file(TOUCH ${OUT}/.drawn)
