# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: the version resource, and GoogleTest from Debian's sources when
# cross-compiling (there is no prebuilt one for the target).

string(REPLACE "." "," QUORVEL_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
configure_file(${CMAKE_CURRENT_LIST_DIR}/WindowsVersion.h.in ${PROJECT_BINARY_DIR}/windows/quorvel_version.h @ONLY)
target_include_directories(quorvel-timer PRIVATE ${PROJECT_BINARY_DIR}/windows)

if(BUILD_TESTING AND CMAKE_CROSSCOMPILING)
  set(QUORVEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUORVEL_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The portable folder, the zip and the installer.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
