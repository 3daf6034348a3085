# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: GoogleTest from Debian's sources when
# cross-compiling (there is no prebuilt one for the target).

if(BUILD_TESTING AND CMAKE_CROSSCOMPILING)
  set(QUORVEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUORVEL_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# The portable folder, the zip and the installer.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
