# Installing Pelmora like any desktop program; debian/ packages this install.
#
#   <prefix>/bin/pelmora                         the program: commands, else the window
#   <prefix>/libexec/pelmora/pelmora-window      the window, which pelmora becomes
#                                                (no user starts it by name)
#   <prefix>/share/pelmora/HELP/                 the help pages (HELP/<code>/ per language)
#   <prefix>/share/pelmora/translations/         the translations, pelmora_<code>.qm
#   <prefix>/share/applications/<id>.desktop     the menu entry
#   <prefix>/share/metainfo/<id>.metainfo.xml    the AppStream description
#   <prefix>/share/icons/hicolor/<size>/apps/    the icon, SVG and PNG
#   <prefix>/share/man/man1/pelmora.1            the manual page
#   <prefix>/share/bash-completion/completions/pelmora, zsh/vendor-completions/_pelmora,
#   fish/vendor_completions.d/pelmora.fish       the shell completions, where each
#                                                shell looks for those of packages
#
# The programs find their help pages beside themselves, then in share/pelmora
# seen from their own folder (src/storage), so every prefix works.
include(GNUInstallDirs)

set(PELMORA_APP_ID org.pelmora.Pelmora)
set(PELMORA_ICON_SIZES 16 32 48 64 128 256)

# The manual page and the AppStream file carry the version and release date.
configure_file(${PROJECT_SOURCE_DIR}/data/pelmora.1.in ${PROJECT_BINARY_DIR}/data/pelmora.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/${PELMORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${PELMORA_APP_ID}.metainfo.xml @ONLY)

install(TARGETS pelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pelmora-window RUNTIME DESTINATION ${PELMORA_INSTALL_WINDOWDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/HELP DESTINATION ${CMAKE_INSTALL_DATADIR}/pelmora)
install(FILES ${PROJECT_BINARY_DIR}/data/pelmora.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/${PELMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/${PELMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/pelmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size IN LISTS PELMORA_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${_size}x${_size}/pelmora.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
install(FILES ${PELMORA_COMPLETIONS_DIR}/pelmora.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME pelmora)
install(FILES ${PELMORA_COMPLETIONS_DIR}/_pelmora
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${PELMORA_COMPLETIONS_DIR}/pelmora.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
