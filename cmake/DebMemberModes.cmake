# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after the DEB generator, before SHA256SUMS. CPack gives the
# package's ar members (debian-binary, control.tar.*, data.tar.*) the modes
# of the files it wrote them from, which follow the umask; dpkg-deb writes
# 100644 whatever the umask, and so does this, in place.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(wanted "100644  ")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" size)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  set(offset 8)
  while(offset LESS size)
    # name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n"
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 length)
    string(SUBSTRING "${header}" 58 2 end)
    string(STRIP "${length}" length)
    if(NOT end STREQUAL "`\n" OR NOT length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    if(NOT mode STREQUAL wanted)
      math(EXPR at "${offset} + 40")
      execute_process(COMMAND printf "${wanted}"
                      COMMAND dd "of=${deb}" bs=1 seek=${at} conv=notrunc status=none
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "${deb}: could not set the mode of the member at byte ${offset}")
      endif()
    endif()
    math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
  endwhile()
endforeach()
