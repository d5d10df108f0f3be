# Plays ROUNDS unattended rounds on a fresh data folder DATA and checks the summary line; with
# QUIET set, the summary must be all it prints and the log must be off once the game starts.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --headless --autoplay ${BY} --rounds ${ROUNDS} --seed 7 --data-dir ${DATA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${err}")
endif()
set(summary "rounds ${ROUNDS}, coins [0-9]+, matches ${ROUNDS}, wins ([0-9]+), coins won [0-9]+, rounds won ([0-9]+), second places ([0-9]+), targets made ([0-9]+)\n")
if(NOT out MATCHES "${summary}")
  message(FATAL_ERROR "no summary of ${ROUNDS} rounds in: ${out}")
endif()
# On a fresh folder the profile's wins are this run's; no round is both won and second.
if(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "${CMAKE_MATCH_1} wins in the profile but ${CMAKE_MATCH_2} rounds won: ${out}")
endif()
math(EXPR placed "${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
if(placed GREATER ROUNDS OR CMAKE_MATCH_4 GREATER ROUNDS)
  message(FATAL_ERROR "more places or targets than rounds: ${out}")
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
