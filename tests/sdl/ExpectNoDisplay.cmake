# Runs APP with no display named (nor a runtime folder where a Wayland compositor would listen):
# one clear line pointing to --headless, and exit status 1.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR ${APP}
                        ${ARGS}
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1: ${err}")
endif()
if(NOT err STREQUAL "threehands: no display found; run with --headless (see --help)\n")
  message(FATAL_ERROR "unexpected error output: '${err}'")
endif()
