# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before packing. Only the source package copies directories
# as they are: it carries the sources' date, for builds without git.
if(CPACK_INSTALLED_DIRECTORIES)
  file(WRITE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/source-date-epoch" "$ENV{SOURCE_DATE_EPOCH}\n")
endif()
