# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel_layers(FOLDER...): the program's folders from the top down, as the
# README's Layout lists them; each may depend only on those after it. Then
# configuring fails when a folder's library links one before it, and building
# fails when one of its sources includes a header from one before it (or
# from a folder that is not built here), before anything of it compiles.

include(${CMAKE_CURRENT_LIST_DIR}/LinkCheck.cmake)

function(quorvel_layers)
  set(above)
  set(below ${ARGN})
  foreach(layer IN LISTS ARGN)
    list(POP_FRONT below)
    if(NOT TARGET ${layer})
      list(APPEND above ${layer})
      continue()
    endif()
    if(above)
      quorvel_forbid_links(${layer} ${above})
    endif()
    get_target_property(dir ${layer} SOURCE_DIR)
    get_target_property(sources ${layer} SOURCES)
    # Headers that no target lists are the folder's too.
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    list(APPEND sources ${headers})
    list(REMOVE_DUPLICATES sources)
    set(files)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE file)
      if(file MATCHES "^${PROJECT_SOURCE_DIR}/" AND EXISTS ${file})
        list(APPEND files ${file})
      endif()
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/layers/${layer}.checked)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} "-DABOVE=${above}" "-DALLOWED=${layer};${below}"
                               "-DFILES=${files}" -DSTAMP=${stamp} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LayerIncludes.cmake
                       DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LayerIncludes.cmake
                       COMMENT "Checking that ${layer}/ includes nothing from above it" VERBATIM)
    add_custom_target(${layer}_layer_check DEPENDS ${stamp})
    add_dependencies(${layer} ${layer}_layer_check)
    list(APPEND above ${layer})
  endforeach()
endfunction()
