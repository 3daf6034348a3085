# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same bytes, wherever, whenever and by whomever
# they are built. Every time an artefact records is QUORVEL_SOURCE_DATE_EPOCH:
#  1. SOURCE_DATE_EPOCH from the environment, when set;
#  2. else the file source-date-epoch at the top of the sources, which the
#     source package (package_source) carries;
#  3. else the last commit's time, when the sources are a git checkout of
#     their own (not a tarball unpacked inside some other repository);
#  4. else the date of the latest entry in data/changelog, fixed here; raise
#     it with each release.
set(QUORVEL_SOURCE_DATE_EPOCH_FALLBACK 1797940800) # Tue, 22 Dec 2026 12:00:00 +0000

# Whole seconds since 1970, and few enough digits for every archive format.
function(quorvel_check_epoch value origin)
  string(LENGTH "${value}" digits)
  if(NOT value MATCHES "^[0-9]+$" OR digits GREATER 10)
    message(FATAL_ERROR "${origin} is not a time in seconds since 1970: '${value}'")
  endif()
endfunction()

function(quorvel_find_source_date_epoch)
  set(stamp ${PROJECT_SOURCE_DIR}/source-date-epoch)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    quorvel_check_epoch("${epoch}" "SOURCE_DATE_EPOCH")
    set(origin "the environment")
  elseif(EXISTS ${stamp})
    file(READ ${stamp} epoch LIMIT 32)
    string(STRIP "${epoch}" epoch)
    quorvel_check_epoch("${epoch}" "${stamp}")
    set(origin "the source package")
  else()
    set(epoch ${QUORVEL_SOURCE_DATE_EPOCH_FALLBACK})
    set(origin "the latest changelog entry")
    find_package(Git QUIET)
    if(Git_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE not_git ERROR_QUIET)
      if(NOT not_git)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${PROJECT_SOURCE_DIR}" here)
      endif()
      if(NOT not_git AND top STREQUAL here)
        # No signature lines, whatever the user's configuration says.
        execute_process(COMMAND ${GIT_EXECUTABLE} -c log.showSignature=false log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed)
          quorvel_check_epoch("${commit_time}" "git's time of the last commit")
          set(epoch ${commit_time})
          set(origin "the last commit")
          # A new commit or checkout moves the date: configure again then.
          execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                          WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                          OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
          if(EXISTS "${head_log}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${head_log}")
          endif()
        endif()
      endif()
    endif()
  endif()
  message(STATUS "Source date: ${epoch}, from ${origin}")
  set(QUORVEL_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)
endfunction()
quorvel_find_source_date_epoch()

# What configuring runs sees it too.
set(ENV{SOURCE_DATE_EPOCH} ${QUORVEL_SOURCE_DATE_EPOCH})

# No build path in objects or debug information: they name the sources and
# generated files relative to their trees. The build tree comes last, as it
# may lie inside the sources and the last match wins. C++ only: the resource
# compiler knows no such option.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                      "$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>")
  # The compiler's working folder is the debug information's compilation
  # folder: the build tree's top with Ninja, the target's own folder with
  # Makefiles. Both are named "." (the folder itself; what lies under it keeps
  # its place in the build tree), so that either generator gives the same bytes.
  set(target_dir "$<TARGET_PROPERTY:BINARY_DIR>")
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${target_dir}=.>"
    "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<STREQUAL:${target_dir},${PROJECT_BINARY_DIR}>>>:-ffile-prefix-map=${target_dir}/=./$<PATH:RELATIVE_PATH,${target_dir},${PROJECT_BINARY_DIR}>/>")
endif()

# Nor a link time in the PE headers of Windows programs.
if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# Nor in what moc writes: it includes the header by its path relative to an
# include folder, not to the build tree, which may lie anywhere.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# CPack runs later, in an environment of its own: it takes the date from here
# unless told one. With it, CPack sets every archive member's time and leaves
# the time out of gzip headers.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake @ONLY CONTENT [[
# Generated by cmake/Reproducible.cmake.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @QUORVEL_SOURCE_DATE_EPOCH@)
elseif(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a time in seconds since 1970: '$ENV{SOURCE_DATE_EPOCH}'")
endif()
# A zip's member times are local times: UTC's, whatever the time zone.
set(ENV{TZ} UTC0)
]])
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
# Nor do the modes CPack records follow the umask.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DirectoryModes.cmake ${CMAKE_CURRENT_LIST_DIR}/SourceStamp.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake ${CMAKE_CURRENT_LIST_DIR}/Sha256Sums.cmake)

set(CPACK_SOURCE_GENERATOR TXZ)
# Nor the build trees (.gitignore's /build*/) or git's data. CPack writes
# these into its configuration unescaped: backslashes twice.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\\\\\1" top "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${top}/build[^/]*/" "/\\\\.git/" "/\\\\.git$" "\\\\.swp$" "~$")
