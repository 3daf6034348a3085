# SPDX-License-Identifier: GPL-3.0-or-later
# The uninstall target: removes what `cmake --install` put in place from this
# build folder, as recorded in MANIFEST (see cmake/Install.cmake). Staged
# installs (DESTDIR, CPack's packages) are never recorded, so nothing a
# package manager owns is removed behind its back. Folders stay, except the
# program's own ones once they are empty.
if(NOT EXISTS "${MANIFEST}")
  message(STATUS "Nothing was installed from this build folder")
  return()
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
  if(IS_DIRECTORY "${file}" AND NOT IS_SYMLINK "${file}")
    message(WARNING "Not removed, a folder now: ${file}")
    continue()
  endif()
  if(NOT EXISTS "${file}" AND NOT IS_SYMLINK "${file}")
    continue()
  endif()
  message(STATUS "Removing ${file}")
  file(REMOVE "${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(FATAL_ERROR "Cannot remove ${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  get_filename_component(name "${folder}" NAME)
  file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(name STREQUAL "${OWN_FOLDER}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
file(REMOVE "${MANIFEST}")
