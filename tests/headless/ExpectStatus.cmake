# Runs APP with ARGS and checks its exit status (and, if given, a piece of its error output).
execute_process(COMMAND ${APP} ${ARGS} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}: ${err}")
endif()
if(DEFINED OUTPUT AND NOT err MATCHES "${OUTPUT}")
  message(FATAL_ERROR "error output lacks '${OUTPUT}': ${err}")
endif()
