# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack between the install into its staging folder and the packing.
# The installer stores each file's time as it finds it, which is when the
# file was built or installed: every file and folder gets the source date.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a time in seconds since 1970: '$ENV{SOURCE_DATE_EPOCH}'")
endif()
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)
