# Plays ROUNDS unattended rounds on a fresh data folder DATA and checks the summary line; with
# QUIET set, the summary must be all it prints and the log must be off once the game starts.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --headless --autoplay --rounds ${ROUNDS} --seed 7 --data-dir ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${err}")
endif()
set(summary "rounds ${ROUNDS}, coins [0-9]+, matches ${ROUNDS}, wins [0-9]+, coins won [0-9]+\n")
if(NOT out MATCHES "${summary}")
  message(FATAL_ERROR "no summary of ${ROUNDS} rounds in: ${out}")
endif()
if(QUIET)
  if(NOT out MATCHES "^${summary}$")
    message(FATAL_ERROR "more than the summary on the output: ${out}")
  endif()
  # The seed is told before the game starts; the scene controller silences everything after it.
  if(NOT err STREQUAL "Seed: 7\n")
    message(FATAL_ERROR "the log was still on when the game started: ${err}")
  endif()
endif()
