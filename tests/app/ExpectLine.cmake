# Runs APP with ARGS and checks its exit status and that its error output is exactly LINE
# (the log's "Seed: N" line aside).
execute_process(COMMAND ${APP} ${ARGS} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
string(REGEX REPLACE "(^|\n)Seed: [0-9]+\n" "\\1" said "${err}")
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}: ${err}")
endif()
if(NOT said STREQUAL "${LINE}\n")
  message(FATAL_ERROR "error output\n'${said}'\nexpected\n'${LINE}\n'")
endif()
