# Installs the build BUILD into PREFIX and checks what a desktop and `man` look for is there.
include(${CMAKE_CURRENT_LIST_DIR}/PngSize.cmake)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(share ${PREFIX}/share)
set(expected
  bin/threehands bin/threehands-sim bin/threehands-rules
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man6/threehands.6.gz share/man/man6/threehands-sim.6.gz
  share/man/man6/threehands-rules.6.gz
  share/doc/threehands/copyright share/doc/threehands/changelog.gz)
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The review tool stays in the build.
if(EXISTS ${PREFIX}/bin/threehands-art)
  message(FATAL_ERROR "threehands-art is installed")
endif()

foreach(side 16 22 24 32 48 64 128 256 512)
  set(png ${share}/icons/hicolor/${side}x${side}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no ${side}x${side} icon")
  endif()
  png_size(${png} w h)
  if(NOT w EQUAL side OR NOT h EQUAL side)
    message(FATAL_ERROR "the ${side}x${side} icon is ${w}x${h}")
  endif()
endforeach()

file(READ ${share}/applications/${APP_ID}.desktop desktop)
foreach(line "Exec=threehands" "Icon=${APP_ID}" "Categories=Game;CardGame;")
  string(FIND "${desktop}" "\n${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks '${line}'")
  endif()
endforeach()
file(READ ${share}/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(text "<id>${APP_ID}</id>" "<release version=\"${VERSION}\""
        "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  string(FIND "${metainfo}" "${text}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the AppStream entry lacks '${text}'")
  endif()
endforeach()
if(metainfo MATCHES "@[A-Z_]+@")
  message(FATAL_ERROR "the AppStream entry was not filled in: ${CMAKE_MATCH_0}")
endif()

foreach(bin threehands threehands-sim threehands-rules)
  execute_process(COMMAND ${PREFIX}/bin/${bin} --version RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^${bin} ${VERSION}( \\(commit [0-9a-f]+\\))?\n$")
    message(FATAL_ERROR "${bin} --version: status ${status}, '${out}' ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
