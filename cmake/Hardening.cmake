# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a distribution's build flags would add, for builds that do
# not get them from a packager: fortified libc calls and read-only
# relocations resolved at start-up.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QUORVEL_SANITIZE AND NOT QUORVEL_FUZZ)
  include(CheckCXXSourceCompiles)
  # Left to the compiler or the packager's flags when either already sets it.
  set(CMAKE_REQUIRED_FLAGS -O2)
  check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE\n#error set\n#endif\nint main() {}"
                            QUORVEL_FORTIFY_UNSET)
  unset(CMAKE_REQUIRED_FLAGS)
  if(QUORVEL_FORTIFY_UNSET)
    # Only where the code is optimised: glibc warns about it otherwise.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro,-z,now)
endif()
