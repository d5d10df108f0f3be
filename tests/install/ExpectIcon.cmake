# threehands-art as the build runs it: --icon SIZE FILE, --icon-svg FILE, --version, a bad size.
include(${CMAKE_CURRENT_LIST_DIR}/PngSize.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${ART} --icon 48 ${WORK}/icon.png --icon-svg ${WORK}/icon.svg
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "threehands-art failed: ${err}")
endif()
png_size(${WORK}/icon.png w h)
if(NOT w EQUAL 48 OR NOT h EQUAL 48)
  message(FATAL_ERROR "a 48 icon came out ${w}x${h}")
endif()
file(READ ${WORK}/icon.svg svg)
if(NOT svg MATCHES "^<\\?xml [^\n]*\n<svg xmlns=\"http://www.w3.org/2000/svg\"" OR
   NOT svg MATCHES "</svg>\n$")
  message(FATAL_ERROR "not an SVG document: ${svg}")
endif()

execute_process(COMMAND ${ART} --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^threehands-art ${VERSION}( \\(commit [0-9a-f]+\\))?\n$")
  message(FATAL_ERROR "threehands-art --version: ${status} '${out}'")
endif()

foreach(bad 0 1025 big)
  execute_process(COMMAND ${ART} --icon ${bad} ${WORK}/bad.png RESULT_VARIABLE status
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 2 OR NOT err STREQUAL "threehands-art: icon size must be 1..1024 (see --help)\n"
     OR EXISTS ${WORK}/bad.png)
    message(FATAL_ERROR "--icon ${bad}: status ${status}, '${err}'")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
