# `cpack -G DEB`: a Debian package of what `cmake --install` puts in place, its dependencies
# worked out from the binaries by dpkg-shlibdeps, and its symbols in a -dbgsym package.
set(CPACK_PACKAGE_NAME threehands)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Three Hands developers")
set(THREEHANDS_MAINTAINER "The Three Hands developers <developers@threehands.invalid>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${THREEHANDS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-handed trick-taking card game")
# The long description; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three Hands is a card game for one player against two computer opponents.
Thirty cards are dealt, ten to each seat, and every seat has a target of
five, three or two tricks for the round. The seat with five names trump;
follow suit if you can, and the highest trump or else the highest card of
the suit led takes the trick. Between rounds the seats that beat their
target pull cards from those that missed. Every round is staked in coins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The lettering is DejaVu Sans, found in the system's font folder at run time.
# libcurl is loaded at the first web request, not linked, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4 (>= 7.87) | libcurl3-gnutls (>= 7.87)")
# The symbols go to threehands-dbgsym (a .ddeb beside the .deb); CPack strips the binaries
# as it copies them out, so the game's package carries none.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/dist)
# Only the game's own files: no build folders, headers or test programs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
