# `cmake --install`: the game, its two tools, the desktop entry, the icons drawn by the game's
# own art code, the AppStream entry and the manual pages, where a distribution puts them.
include(GNUInstallDirs)

set(THREEHANDS_APP_ID org.threehands.ThreeHands)
set(THREEHANDS_RELEASE_DATE 2026-12-24)
set(THREEHANDS_SCREENSHOT_URL "" CACHE STRING
    "Where the release's screenshots are published (https://...); empty: the AppStream entry lists none")
set(data ${PROJECT_SOURCE_DIR}/data)
set(staged ${CMAKE_BINARY_DIR}/data)

# The player's commands. threehands-art stays in the build: it writes the icons below and helps
# review the art, and the game's --asset-sheet already shows a player every picture.
install(TARGETS threehands threehands-sim threehands-rules RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon at the sizes icon themes look for, and the same shapes as SVG.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_files "")
foreach(side ${icon_sizes})
  set(png ${staged}/icons/hicolor/${side}x${side}/apps/${THREEHANDS_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/hicolor/${side}x${side}/apps
    COMMAND threehands-art --icon ${side} ${png}
    DEPENDS threehands-art
    COMMENT "Icon ${side}x${side}" VERBATIM)
  list(APPEND icon_files ${png})
endforeach()
set(svg ${staged}/icons/hicolor/scalable/apps/${THREEHANDS_APP_ID}.svg)
add_custom_command(OUTPUT ${svg}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/hicolor/scalable/apps
  COMMAND threehands-art --icon-svg ${svg}
  DEPENDS threehands-art
  COMMENT "Scalable icon" VERBATIM)

# Manual pages, compressed the way Debian ships them (-n: no name or time, so builds repeat).
find_program(GZIP gzip REQUIRED)
set(man_files "")
foreach(page threehands threehands-sim threehands-rules)
  configure_file(${data}/man/${page}.6.in ${staged}/man/${page}.6 @ONLY)
  add_custom_command(OUTPUT ${staged}/man/${page}.6.gz
    COMMAND ${GZIP} -9nf -k ${staged}/man/${page}.6
    DEPENDS ${staged}/man/${page}.6
    COMMENT "Manual page ${page}(6)" VERBATIM)
  list(APPEND man_files ${staged}/man/${page}.6.gz)
endforeach()

foreach(side ${icon_sizes})
  install(FILES ${staged}/icons/hicolor/${side}x${side}/apps/${THREEHANDS_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${data}/${THREEHANDS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Debian's place for them, whatever the project's name is spelt like.
add_custom_command(OUTPUT ${staged}/changelog.gz
  COMMAND ${GZIP} -9n -c ${data}/changelog > ${staged}/changelog.gz
  DEPENDS ${data}/changelog
  COMMENT "Changelog")
install(FILES ${data}/copyright ${staged}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/threehands)
add_custom_target(threehands_desktop_files ALL
                  DEPENDS ${icon_files} ${svg} ${man_files} ${staged}/changelog.gz)


# The AppStream entry. Its screenshots are pictures the game takes of itself (the target
# threehands_screenshots writes them for publishing); AppStream wants them as web addresses,
# so they are listed only once the address they are published at is known.
set(screenshot_names menu game)
set(screenshot_captions "The main menu" "A round in play: the player's hand and the trick")
set(THREEHANDS_SCREENSHOTS_XML "")
if(THREEHANDS_SCREENSHOT_URL)
  string(REGEX REPLACE "/+$" "" base "${THREEHANDS_SCREENSHOT_URL}")
  set(THREEHANDS_SCREENSHOTS_XML "  <screenshots>\n")
  foreach(name caption IN ZIP_LISTS screenshot_names screenshot_captions)
    set(kind "")
    if(name STREQUAL "menu")
      set(kind " type=\"default\"")
    endif()
    string(APPEND THREEHANDS_SCREENSHOTS_XML
      "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
      "      <image type=\"source\" width=\"1920\" height=\"1080\">${base}/${name}.png</image>\n"
      "    </screenshot>\n")
  endforeach()
  string(APPEND THREEHANDS_SCREENSHOTS_XML "  </screenshots>\n")
endif()
configure_file(${data}/${THREEHANDS_APP_ID}.metainfo.xml.in
               ${staged}/${THREEHANDS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${THREEHANDS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The screenshots: the menu once the first start's daily reward is taken, and a trick on the
# table. Each run gets an empty data folder of its own and the same moment, so the pictures
# come out the same every time.
set(shot_moment 2026-12-24T10:00:00.0000000+00:00)
add_custom_target(threehands_screenshots
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staged}/screenshot-data
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/screenshots
  COMMAND threehands --screen Menu --seed 5 --now ${shot_moment}
          --data-dir ${staged}/screenshot-data/menu --script ${data}/screenshots/menu.script
          --screenshot ${staged}/screenshots/menu.png
  COMMAND threehands --screen Game --at 12 --seed 5 --now ${shot_moment}
          --data-dir ${staged}/screenshot-data/game --screenshot ${staged}/screenshots/game.png
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staged}/screenshot-data
  DEPENDS threehands
  COMMENT "Screenshots for the AppStream entry" VERBATIM)

# The art a first start needs, drawn by the game itself at build time: a headless first start
# (data/first-start.script) into an empty folder, whose art cache is kept beside the program
# (where a build's own runs read it) and installed in share/threehands/art. Pictures drawn
# only to make others are not stored, so this is what a later start reads and no more.
set(shipped_art ${CMAKE_BINARY_DIR}/src/app/art)
add_custom_command(OUTPUT ${shipped_art}/.drawn
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:threehands> -DSCRIPT=${data}/first-start.script
          -DWORK=${staged}/first-start -DOUT=${shipped_art} -P ${PROJECT_SOURCE_DIR}/cmake/ShippedArt.cmake
  DEPENDS threehands ${data}/first-start.script ${PROJECT_SOURCE_DIR}/cmake/ShippedArt.cmake
  COMMENT "The art of a first start" VERBATIM)
add_custom_target(threehands_shipped_art ALL DEPENDS ${shipped_art}/.drawn)
install(DIRECTORY ${shipped_art}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/threehands/art
        PATTERN .drawn EXCLUDE)
