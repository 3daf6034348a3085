// SPDX-License-Identifier: GPL-3.0-or-later
// A slow disk, loaded with LD_PRELOAD: fsync() and fdatasync() take their
// time, as on a USB stick or a network folder, before they do their work.
//   QUORVEL_SYNC_DELAY_MS=N   sleep N ms in each call
//   QUORVEL_SYNC_TELL_FD=N    write a byte to descriptor N as each call begins
//   QUORVEL_SYNC_GATE_FD=N    then wait for a byte from descriptor N (or its end)
//   QUORVEL_SYNC_MATCH=GLOB   only for files whose path matches GLOB
//   QUORVEL_SYNC_SKIP=GLOB    and not GLOB
// Without them the calls go straight through.
#include <dlfcn.h>
#include <fnmatch.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

int number(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return -1;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return *end || n < 0 || n > 1'000'000 ? -1 : static_cast<int>(n);
}

bool matches(int fd)
{
    const char* match = std::getenv("QUORVEL_SYNC_MATCH");
    const char* skip = std::getenv("QUORVEL_SYNC_SKIP");
    if ((!match || !*match) && (!skip || !*skip))
        return true;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n < 0)
        return false;
    target[n] = '\0';
    return (!match || !*match || ::fnmatch(match, target, 0) == 0)
        && (!skip || !*skip || ::fnmatch(skip, target, 0) != 0);
}

void slowly(int fd)
{
    const int saved = errno;
    if (!matches(fd)) {
        errno = saved;
        return;
    }
    if (const int tell = number("QUORVEL_SYNC_TELL_FD"); tell >= 0) {
        const char byte = 's';
        [[maybe_unused]] const auto n = ::write(tell, &byte, 1);
    }
    if (const int gate = number("QUORVEL_SYNC_GATE_FD"); gate >= 0) {
        char byte = 0;
        while (::read(gate, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    if (const int ms = number("QUORVEL_SYNC_DELAY_MS"); ms > 0) {
        timespec left{ms / 1000, (ms % 1000) * 1'000'000L};
        while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
    }
    errno = saved;
}

template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    slowly(fd);
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    slowly(fd);
    return real(fd);
}
