# SPDX-License-Identifier: GPL-3.0-or-later
if(WIN32)
  return()   # cmake/WindowsPackage.cmake installs and packages the Windows program
endif()
include(GNUInstallDirs)

install(TARGETS quorvel-timer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE AND CMAKE_OBJCOPY)
  # A stripped install (the package's) also drops the compilers' notes, as
  # Debian's own packaging does.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvel-timer\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()

if(UNIX AND NOT APPLE)
  configure_file(${PROJECT_SOURCE_DIR}/data/${QUORVEL_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/${QUORVEL_APP_ID}.desktop.in
                 ${PROJECT_BINARY_DIR}/${QUORVEL_APP_ID}.desktop @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${QUORVEL_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/${QUORVEL_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${QUORVEL_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${QUORVEL_APP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUORVEL_APP_ID}.png)
  endforeach()

  # The manual page and the changelog are installed compressed, as Debian
  # wants them; -n leaves out the name and time, so the bytes do not depend
  # on when they were built.
  find_program(QUORVEL_GZIP gzip REQUIRED)
  configure_file(${PROJECT_SOURCE_DIR}/data/quorvel-timer.1.in ${PROJECT_BINARY_DIR}/doc/quorvel-timer.1 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/changelog ${PROJECT_BINARY_DIR}/doc/changelog COPYONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${PROJECT_BINARY_DIR}/doc/copyright @ONLY)
  set(compressed)
  foreach(name quorvel-timer.1 changelog)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/${name}.gz
                       COMMAND ${QUORVEL_GZIP} -9nkf ${PROJECT_BINARY_DIR}/doc/${name}
                       DEPENDS ${PROJECT_BINARY_DIR}/doc/${name} VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/doc/${name}.gz)
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${compressed})
  install(FILES ${PROJECT_BINARY_DIR}/doc/quorvel-timer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_BINARY_DIR}/doc/copyright
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# What an install from this folder put in place, for the uninstall target;
# install_manifest.txt cannot serve, as CPack rewrites it with the package's
# paths. The record is written after all the other rules.
set(QUORVEL_INSTALLED_FILES ${PROJECT_BINARY_DIR}/installed-files.txt)
install(CODE "set(QUORVEL_INSTALLED_FILES \"${QUORVEL_INSTALLED_FILES}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/RecordInstall.cmake)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${QUORVEL_INSTALLED_FILES} -DOWN_FOLDER=${QUORVEL_EXECUTABLE}
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing what was installed from this build folder" VERBATIM)

set(CPACK_PACKAGE_NAME ${QUORVEL_EXECUTABLE})
set(CPACK_PACKAGE_VENDOR "${QUORVEL_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${QUORVEL_PUBLISHER} <dev@quorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "running-time meter with a recurring reminder")
set(CPACK_PACKAGE_DESCRIPTION "${QUORVEL_NAME} is a small running-time meter (an hour meter) for the desktop.
Its window shows a reading in hours, minutes, seconds and tenths of a second
that advances between Start and Pause. Given an interval in minutes and a
message, it opens a small reminder window above all other windows, with the
message and a beep, whenever the minute number of the reading reaches a
multiple of the interval. On request it keeps the reading between runs.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORVEL_MAKER_URL}")
set(CPACK_GENERATOR DEB)
# The DEB generator installs under /usr of itself; set for all, the prefix would
# also put the source package's tree under usr/.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The xcb platform plugin and the fonts the windows are laid out for are
# loaded at run time, out of sight of dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# The boxes' buttons and menus in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
