# SPDX-License-Identifier: GPL-3.0-or-later
# Run by quorvel_layers() (Layers.cmake) for one folder: fails when any of
# FILES includes "X/..." for a folder X in ABOVE, or for a folder of the
# project not in ALLOWED (the folder itself and those below it); writes
# STAMP otherwise.
cmake_minimum_required(VERSION 3.25)

set(refused)
foreach(file IN LISTS FILES)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" folder "${line}")
    if(folder IN_LIST ABOVE OR (NOT folder IN_LIST ALLOWED AND IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../${folder}))
      string(STRIP "${line}" line)
      list(APPEND refused "${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(refused)
  list(JOIN refused "\n  " listed)
  list(JOIN ALLOWED ", " allowed)
  message(FATAL_ERROR "${LAYER}/ may use only ${allowed} (the README's Layout), but includes from above:\n  ${listed}")
endif()
file(WRITE ${STAMP} "")
