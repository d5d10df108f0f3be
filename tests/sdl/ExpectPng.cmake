# Runs APP with ARGS with no display named, and checks it exits 0 and leaves a PNG at FILE.
file(REMOVE ${FILE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR
                        ${APP} ${ARGS}
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}, expected 0: ${err}")
endif()
if(NOT EXISTS ${FILE})
  message(FATAL_ERROR "no file at ${FILE}: ${err}")
endif()
file(READ ${FILE} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${FILE} is not a PNG (starts ${signature})")
endif()
