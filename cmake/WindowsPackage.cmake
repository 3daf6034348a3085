# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a portable folder: the program, with Qt and the GCC
# runtime linked in, and the licences, with Windows line ends. CPack packs the
# folder into the zip and into the per-user installer.

# Qt's licences, the notices of the code built into it and README.txt's
# account of the build come from the source the cross Qt was built from.
set(QUORVEL_QT_SOURCE "" CACHE PATH "Debian's qt6-base source that the cross Qt was built from")
set(QUORVEL_QT_CONFIGURE_OPTIONS "" CACHE STRING "The options the cross Qt was configured with (a list)")
if(NOT EXISTS "${QUORVEL_QT_SOURCE}/debian/changelog")
  message(FATAL_ERROR "The Windows package needs -DQUORVEL_QT_SOURCE=<Debian's qt6-base source of the cross Qt>")
endif()

set(text_dir ${PROJECT_BINARY_DIR}/windows-package)

# Copies a text file with CR LF line ends, as Notepad wants them.
function(quorvel_windows_text from to)
  file(READ "${from}" text)
  string(REGEX REPLACE "\r*\n" "\r\n" text "${text}")
  if(EXISTS "${to}")
    file(READ "${to}" old)
  endif()
  if(NOT text STREQUAL old)
    file(WRITE "${to}" "${text}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${from}")
endfunction()

quorvel_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${text_dir}/COPYING.txt)
quorvel_windows_text(${QUORVEL_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt ${text_dir}/Qt-LGPL-3.0.txt)
quorvel_windows_text(${QUORVEL_QT_SOURCE}/LICENSES/GPL-3.0-only.txt ${text_dir}/Qt-GPL-3.0.txt)

# The third-party code that Qt builds in, with the options the cross Qt has.
set(notices)
foreach(part double-conversion easing harfbuzz-ng libpng md4c pcre2 tinycbor zlib rfc6234 blake2 icc)
  file(GLOB found LIST_DIRECTORIES false
       ${QUORVEL_QT_SOURCE}/src/3rdparty/${part}/LICEN[CS]E* ${QUORVEL_QT_SOURCE}/src/3rdparty/${part}/COPYING*)
  foreach(notice IN LISTS found)
    get_filename_component(name ${notice} NAME_WLE)
    quorvel_windows_text(${notice} ${text_dir}/third-party/${part}-${name}.txt)
    list(APPEND notices ${text_dir}/third-party/${part}-${name}.txt)
  endforeach()
endforeach()
# MinGW-w64's start-up code and winpthreads, linked into every program it builds.
set(QUORVEL_MINGW_COPYRIGHT /usr/share/doc/mingw-w64-common/copyright CACHE FILEPATH
    "The licences of MinGW-w64's runtime (Debian's copyright file)")
if(NOT EXISTS "${QUORVEL_MINGW_COPYRIGHT}")
  message(FATAL_ERROR "The Windows package needs MinGW-w64's licences: ${QUORVEL_MINGW_COPYRIGHT} is missing")
endif()
quorvel_windows_text(${QUORVEL_MINGW_COPYRIGHT} ${text_dir}/third-party/mingw-w64-copyright.txt)
list(APPEND notices ${text_dir}/third-party/mingw-w64-copyright.txt)

file(STRINGS ${QUORVEL_QT_SOURCE}/debian/changelog changelog LIMIT_COUNT 1)
string(REGEX REPLACE "^[^ ]+ \\(([^)]+)\\).*" "\\1" QUORVEL_QT_DEB_VERSION "${changelog}")
file(STRINGS ${QUORVEL_QT_SOURCE}/debian/patches/series series REGEX "^[ \t]*[^# \t]")
list(TRANSFORM series PREPEND "  ")
list(JOIN series "\n" QUORVEL_QT_PATCHES)
set(options ${QUORVEL_QT_CONFIGURE_OPTIONS})
list(TRANSFORM options PREPEND "  ")
list(JOIN options "\n" QUORVEL_QT_OPTIONS)
set(QUORVEL_QT_VERSION ${Qt6_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${text_dir}/README.lf.txt @ONLY)
quorvel_windows_text(${text_dir}/README.lf.txt ${text_dir}/README.txt)

# One program, with Qt, its plugins and the GCC runtime linked in (a static
# cross Qt; the toolchain links the runtime statically), and the licences.
if(NOT TARGET Qt6::QWindowsIntegrationPlugin OR NOT TARGET Qt6::QWindowsVistaStylePlugin)
  message(FATAL_ERROR "The cross Qt has no windows platform plugin or no vista style")
endif()
get_target_property(qt_core_type Qt6::Core TYPE)
if(NOT qt_core_type STREQUAL "STATIC_LIBRARY")
  message(FATAL_ERROR "The Windows package wants a static cross Qt (scripts/windows builds one)")
endif()
# What a static Qt links by default, named: without them it cannot open a window.
qt_import_plugins(quorvel-timer INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
install(TARGETS quorvel-timer RUNTIME DESTINATION .)
install(FILES ${text_dir}/COPYING.txt ${text_dir}/Qt-LGPL-3.0.txt ${text_dir}/Qt-GPL-3.0.txt ${text_dir}/README.txt
        DESTINATION .)
install(FILES ${notices} DESTINATION third-party)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "${QUORVEL_PUBLISHER}")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
# Read by cpack for each package: the build's own settings, then the
# installer's name with "-setup"; its script is packaging/windows/NSIS.template.in.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackWindowsConfig.cmake CONTENT [[
include("@PROJECT_BINARY_DIR@/CPackProjectConfig.cmake")
include("@PROJECT_SOURCE_DIR@/packaging/windows/CPackOptions.cmake")
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackWindowsConfig.cmake)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${QUORVEL_NAME}")
string(REPLACE " " "" CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${QUORVEL_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${QUORVEL_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${QUORVEL_NAME}")
set(CPACK_NSIS_INSTALLED_ICON_NAME quorvel-timer${CMAKE_EXECUTABLE_SUFFIX})
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/${QUORVEL_APP_ID}.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The mutex the running program holds (platform/desktop_windows.cpp).
set(CPACK_QUORVEL_RUNNING_MUTEX "Local\\${QUORVEL_RUNNING_MARK}")
# The installer's languages and its own texts in them.
set(CPACK_QUORVEL_NSIS_LANGUAGES ${PROJECT_SOURCE_DIR}/packaging/windows/languages.nsh)
set(CPACK_RESOURCE_FILE_LICENSE ${text_dir}/COPYING.txt)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/InstallTreeTimes.cmake)
# What scripts/windows names the packages by (CPack changes the variable for
# its source package).
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package-name.txt CONTENT "${CPACK_PACKAGE_FILE_NAME}\n")
include(CPack)
