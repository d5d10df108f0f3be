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

# The art of a first start is installed, and the installed game reads it: the same first start
# the build played draws nothing into the player's cache.
file(GLOB shipped ${share}/threehands/art/*/*.art)
list(LENGTH shipped shippedCount)
if(shippedCount LESS 20)
  message(FATAL_ERROR "only ${shippedCount} pictures in ${share}/threehands/art")
endif()
if(EXISTS ${share}/threehands/art/.drawn)
  message(FATAL_ERROR "the build's stamp is installed with the art")
endif()
execute_process(
  COMMAND ${PREFIX}/bin/threehands --headless --seed 5 --now 2026-12-24T10:00:00.0000000+00:00
          --data-dir ${PREFIX}/first-start --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game's first start failed: ${err}")
endif()
file(GLOB drawn ${PREFIX}/first-start/cache/art/*/*.art)
if(drawn)
  message(FATAL_ERROR "a first start of the installed game drew what was shipped: ${drawn}")
endif()

foreach(bin threehands threehands-sim threehands-rules)
  execute_process(COMMAND ${PREFIX}/bin/${bin} --version RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^${bin} ${VERSION}( \\(commit [0-9a-f]+\\))?\n$")
    message(FATAL_ERROR "${bin} --version: status ${status}, '${out}' ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
