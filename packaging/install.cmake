# Install rules and the Debian package of the program: the executable in bin,
# the modules it loads on first use in lib/qzo/modules (found from
# ../lib/qzo/modules), the files it reads (help pages, SQL templates) in
# share/qzo, where the program looks for them from ../share/qzo, and the
# desktop's entry, icons and AppStream metadata in their standard places.
#   cmake --install build --prefix /tmp/qzo     # an installed tree
#   scripts/package                             # the .deb
include(GNUInstallDirs)

set(QZO_APP_ID io.github.qzo)
set(QZO_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS qzo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules the program loads on first use, where it looks for them from bin.
install(TARGETS ${QZO_MODULE_TARGETS} LIBRARY DESTINATION ${QZO_MODULE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qzo/help)
install(FILES ${QZO_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/qzo/translations)
install(FILES ${QZO_TEMPLATES} DESTINATION ${CMAKE_INSTALL_DATADIR}/qzo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QZO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${QZO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The menu's icons: the program's own picture drawn at each size of the theme.
add_executable(qzo_make_icons ${CMAKE_CURRENT_LIST_DIR}/make_icons.cpp)
target_link_libraries(qzo_make_icons PRIVATE qzo_shell)
set(QZO_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(QZO_ICON_FILES "")
foreach(size IN LISTS QZO_ICON_SIZES)
  list(APPEND QZO_ICON_FILES ${QZO_ICON_DIR}/${size}x${size}/apps/qzo.png)
endforeach()
add_custom_command(OUTPUT ${QZO_ICON_FILES}
  COMMAND qzo_make_icons ${QZO_ICON_DIR} ${QZO_ICON_SIZES}
  DEPENDS qzo_make_icons
  COMMENT "Drawing the program's icons")
add_custom_target(qzo_icons ALL DEPENDS ${QZO_ICON_FILES})
install(DIRECTORY ${QZO_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The files Debian asks of every package: the copyright and the changelog.
set(QZO_DOC_DIR ${CMAKE_BINARY_DIR}/package-doc)
add_custom_command(OUTPUT ${QZO_DOC_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QZO_DOC_DIR}
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${QZO_DOC_DIR}/changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
# The manual page, compressed as Debian installs them.
add_custom_command(OUTPUT ${QZO_DOC_DIR}/qzo.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QZO_DOC_DIR}
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/qzo.1 > ${QZO_DOC_DIR}/qzo.1.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/qzo.1)
add_custom_target(qzo_package_doc ALL DEPENDS ${QZO_DOC_DIR}/changelog.gz ${QZO_DOC_DIR}/qzo.1.gz)
install(FILES ${QZO_DOC_DIR}/qzo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${QZO_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb: the runtime libraries its executable and its modules link (found by
# dpkg-shlibdeps; Qt Network and Qt Charts come in through the modules) and what
# it loads or reads without linking: the zip library (loaded when a spreadsheet
# file is first used), the windowing plugins, Qt's own Japanese texts, the fonts
# its settings name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qzo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The qzo developers <qzo@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4, qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk, fonts-dejavu-core")
# The help pages open through xdg-open; SQL*Plus runs in a terminal emulator.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xterm | x-terminal-emulator")
# The first line is the synopsis; CPack indents the others.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "desktop client for Oracle databases
Zentrove for Oracle lets developers and administrators of Oracle databases
log on to several databases at once, browse every schema object, edit each
object in its own window, run SQL and edit its results, and use tool windows
for sessions, locks, traces, statistics and data movement. Every change it
makes is SQL or PL/SQL that it generates, shows and runs.")
include(CPack)
