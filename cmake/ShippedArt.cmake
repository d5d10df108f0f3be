# Plays a first start without a window and keeps the art it drew: cmake -DPROGRAM=... -DSCRIPT=...
# -DWORK=folder -DOUT=folder -P ShippedArt.cmake. The same moment and seed every build, so
# the pictures come out the same.
file(REMOVE_RECURSE ${WORK} ${OUT})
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
