# SPDX-FileCopyrightText: 2026 The Planibus developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder (scripts/package does
# it all). Shared-library dependencies are computed by dpkg-shlibdeps; the
# rest are what Qt loads at run time or the window asks for by name.
set(PLANIBUS_MAINTAINER "Planibus developers <planibus@planibus.org>")
set(planibus_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/planibus)

# Debian wants the copyright notice and a compressed changelog in the
# package's documentation folder.
execute_process(
  COMMAND date -u -R -d "${PLANIBUS_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE PLANIBUS_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(planibus_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${planibus_changelog} @ONLY)
add_custom_command(
  OUTPUT ${planibus_changelog}.gz
  COMMAND ${GZIP_PROGRAM} -9nf -k ${planibus_changelog}
  DEPENDS ${planibus_changelog}
  VERBATIM)
add_custom_target(planibus_changelog ALL DEPENDS ${planibus_changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${planibus_changelog}.gz
        DESTINATION ${planibus_docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME planibus)
set(CPACK_PACKAGE_VENDOR Planibus)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PLANIBUS_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PLANIBUS_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "coordinate-plane exercise for pupils, in French")
# The summary above is the synopsis; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Planibus teaches pupils to place and read points in a coordinate plane. A
series has ten questions: move point A onto the given coordinates with a
keypad of arrows and reflections, or type the coordinates of A in the French
notation (x;y). Each right answer is worth one point; wrong answers are
corrected on the spot. It saves nothing.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # planibus_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window calls two of Qt's private functions (pointer_crossings.cpp), which
# any Qt release may change: dpkg-shlibdeps pins the package to the Qt it was
# built with (qt6-base-abi (= ...)), and scripts/package fails without that pin.
# They stay because "Nouvelle série" shown the plain way, asking the X server
# where the pointer is at each control, is over its goal (README, Performance).
# The font that stands in for Comic Sans MS, and Qt's French texts: loaded at
# run time, so no library dependency names them. Qt's X11 and offscreen
# platforms come with libqt6gui6, which the libraries' dependencies name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
