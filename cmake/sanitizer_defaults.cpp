// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every executable of a sanitizer build, so that plain runs of
// the binaries (ctest, or by hand) use the same settings.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Allocations that system libraries keep for the life of the process.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libxcb.so\n";
}
}
