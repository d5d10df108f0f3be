# A screenshot without --data-dir runs on a copy of the player's store: the player's coins stay
# as they were, and the copy is gone afterwards.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/tmp)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{TMPDIR} ${WORK}/tmp)
set(ENV{THREEHANDS_FONT_DIR} /usr/share/fonts)
file(WRITE ${WORK}/coins.script "wait 0.1\nexpect BadgeCoins 10000\n")

# A picture before the player has any store: no folder is made for them.
execute_process(COMMAND ${APP} --screen game --screenshot ${WORK}/first.png --at 12 --seed 5
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/first.png)
  message(FATAL_ERROR "first screenshot failed (${status}): ${err}")
endif()
if(EXISTS ${WORK}/data/threehands)
  message(FATAL_ERROR "the screenshot made the player's data folder")
endif()

# With a store: the round the picture starts takes its stake from the copy only.
execute_process(COMMAND ${APP} --headless RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
execute_process(COMMAND ${APP} --screen Game --screenshot ${WORK}/second.png --at 12 --seed 5
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "second screenshot failed (${status}): ${err}")
endif()
execute_process(COMMAND ${APP} --headless --script ${WORK}/coins.script
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player's coins changed: ${err}")
endif()
file(GLOB left ${WORK}/tmp/*)
if(left)
  message(FATAL_ERROR "the copy was left behind: ${left}")
endif()
