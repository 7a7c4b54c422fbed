# Installing Pelmora like any desktop program, and the Debian package.
#
#   <prefix>/bin/pelmora                         the program: commands, else the window
#   <prefix>/bin/pelmora-window                  the window, which pelmora becomes
#   <prefix>/share/pelmora/HELP/                 the help pages
#   <prefix>/share/applications/<id>.desktop     the menu entry
#   <prefix>/share/metainfo/<id>.metainfo.xml    the AppStream description
#   <prefix>/share/icons/hicolor/<size>/apps/    the icon, SVG and PNG
#   <prefix>/share/man/man1/pelmora.1            the manual page
#
# The program looks for its help pages beside itself, then in
# ../share/pelmora from its own folder (src/desktop), so every prefix works.
include(GNUInstallDirs)

set(PELMORA_APP_ID org.pelmora.Pelmora)
set(PELMORA_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS pelmora pelmora-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/HELP DESTINATION ${CMAKE_INSTALL_DATADIR}/pelmora)
install(FILES ${PROJECT_SOURCE_DIR}/data/pelmora.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/${PELMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${PELMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/pelmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size IN LISTS PELMORA_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${_size}x${_size}/pelmora.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# `make package`: a .deb whose dependencies dpkg-shlibdeps computes from the
# libraries the program links (the Qt 6 runtime packages and the C++ runtime).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VENDOR "The Pelmora developers")
set(CPACK_PACKAGE_CONTACT "The Pelmora developers <pelmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythms of persons, month by month, and their compatibility")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelmora keeps a list of persons (a name and a date of birth) and draws, for one
month at a time, the four biorhythm cycles (Physical, Emotional, Intellectual,
Intuitional) and a weighted Average line, for one person or for two persons
over each other. It writes the day's phases or percentages, the good and bad
days of the month and the compatibility of two persons, searches the best and
worst days over many years, and prints the month on one page.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugin (xcb) in this package; the program links
# nothing of it, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
