# Plays 50 unattended rounds on a fresh data folder DATA whose files may not grow past 80 KiB:
# the run must stop with status 1 and say that progress cannot be saved, not finish as if saved.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# SIGXFSZ ignored, so the refused write comes back to the store as an error instead of a kill.
execute_process(
  COMMAND bash -c "trap '' XFSZ; ulimit -f 80; exec \"$0\" --headless --autoplay --rounds 50 --seed 7 --data-dir \"$1\""
          ${APP} ${DATA}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, not 1: ${out} ${err}")
endif()
if(NOT err MATCHES "threehands: progress cannot be saved: [^\n]+\n")
  message(FATAL_ERROR "no reason given: ${err}")
endif()
if(NOT out MATCHES "^rounds [0-9]+, coins [0-9]+")
  message(FATAL_ERROR "no summary of what was saved: ${out}")
endif()
