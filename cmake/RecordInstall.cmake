# SPDX-License-Identifier: GPL-3.0-or-later
# Run as the last install rule: adds what this install put in place to
# QUORVEL_INSTALLED_FILES, for the uninstall target (cmake/Uninstall.cmake).
# A staged install (DESTDIR, as CPack's) is not recorded: its files belong to
# the package made from them.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(recorded)
if(EXISTS "${QUORVEL_INSTALLED_FILES}")
  file(STRINGS "${QUORVEL_INSTALLED_FILES}" recorded)
endif()
list(APPEND recorded ${CMAKE_INSTALL_MANIFEST_FILES})
list(REMOVE_DUPLICATES recorded)
list(JOIN recorded "\n" recorded)
file(WRITE "${QUORVEL_INSTALLED_FILES}" "${recorded}\n")
