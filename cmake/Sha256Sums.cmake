# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after each generator: SHA256SUMS beside the packages, for
# `sha256sum -c SHA256SUMS`. CPack runs it before it copies the packages from
# where it made them into CPACK_PACKAGE_DIRECTORY. Generators run one after
# another add to the file; an entry whose package is gone is dropped.
set(dir "${CPACK_PACKAGE_DIRECTORY}")
set(sums "${dir}/SHA256SUMS")
set(names)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  file(SHA256 "${package}" "hash_${name}")
  list(APPEND names "${name}")
endforeach()
if(EXISTS "${sums}")
  file(STRINGS "${sums}" lines LIMIT_COUNT 1000)
  foreach(line IN LISTS lines)
    # Only plain names in this folder, whatever else the file holds.
    if(NOT line MATCHES "^[0-9a-f]+  ([^/;]+)$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(NOT name MATCHES "^\\.\\.?$" AND NOT DEFINED "hash_${name}"
       AND EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
      file(SHA256 "${dir}/${name}" "hash_${name}")
      list(APPEND names "${name}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(content "")
foreach(name IN LISTS names)
  string(APPEND content "${hash_${name}}  ${name}\n")
endforeach()
file(WRITE "${sums}" "${content}")
message(STATUS "Checksums in ${sums}")
