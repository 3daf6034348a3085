// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a slow disk: slow_sync (loaded with LD_PRELOAD) holds
// every fsync() until the test lets it go. The meter must count on.
#include "counting_meter.h"
#include "kept_files.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <dlfcn.h>

using namespace testing_support;

namespace {

TEST(SlowDisk, TheMeterCountsOnWhileTheFileIsSynced)
{
    ASSERT_NE(std::getenv("QUORVEL_SLOW_SYNC_PRELOADED"), nullptr) << "run with QUORVEL_SLOW_SYNC naming slow_sync";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    ASSERT_TRUE(putFile(path, "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 58\nTenths= 0\n"));
    int tell[2];
    int gate[2];
    ASSERT_EQ(::pipe(tell), 0);
    ASSERT_EQ(::pipe(gate), 0);
    ::setenv("QUORVEL_SYNC_TELL_FD", std::to_string(tell[1]).c_str(), 1);
    ::setenv("QUORVEL_SYNC_GATE_FD", std::to_string(gate[0]).c_str(), 1);
    // Only the kept file: fontconfig and the lock sync files of their own.
    ::setenv("QUORVEL_SYNC_MATCH", QFile::encodeName(dir.path() + QStringLiteral("/*")).constData(), 1);
    ::setenv("QUORVEL_SYNC_SKIP", "*.lock", 1);
    const Child child = startMeter(path, "offscreen");
    ::unsetenv("QUORVEL_SYNC_TELL_FD");
    ::unsetenv("QUORVEL_SYNC_GATE_FD");
    ::unsetenv("QUORVEL_SYNC_MATCH");
    ::unsetenv("QUORVEL_SYNC_SKIP");
    ::close(tell[1]);
    ::close(gate[0]);
    ASSERT_GT(child.pid(), 0);
    // A test that fails half-way leaves no meter behind, held at the gate.
    const std::unique_ptr<const Child, void (*)(const Child*)> stopper(&child, [](const Child* c) {
        if (c->process->running())
            ::kill(c->pid(), SIGKILL);
    });

    // The save at the whole minute reaches the disk and is held there.
    pollfd p{tell[0], POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 60'000), 1) << "no save reached the disk";
    // Two more seconds counted while it is held (these waits only bound a
    // meter that stands still).
    for (int second = -1; second != 2;) {
        second = child.secondWithin(30'000);
        ASSERT_GE(second, 0) << "the meter stood still while the file was synced";
    }
    // The disk catches up (the child holds the gate open too, so it gets
    // a byte for each sync to come rather than its end).
    const QByteArray bytes(64, 'g');
    ASSERT_EQ(::write(gate[1], bytes.constData(), 64), 64);
    ::kill(child.pid(), SIGTERM);
    const Ending end = child.wait();
    ::close(tell[0]);
    ::close(gate[1]);
    EXPECT_TRUE(end.exited && end.code == 0);
    // The last save, at the end, holds the seconds counted after the held one.
    const auto kept = keptIn(path);
    ASSERT_TRUE(kept) << keptText(path);
    EXPECT_TRUE(kept->Hours == 0 && kept->Minutes == 1 && kept->Seconds >= 2) << keptText(path);
}

// A sanitizer runtime that is a library of its own must be loaded before
// anything else, slow_sync included; where the build has one (whether by
// the project's switch or by flags a packager gave), its file, else empty.
std::string sanitizerRuntime()
{
    static const int here = 0;
    Dl_info self{};
    if (!::dladdr(&here, &self))
        return {};
    for (const char* init : {"__asan_init", "__hwasan_init", "__tsan_init", "__msan_init"}) {
        Dl_info runtime{};
        void* symbol = ::dlsym(RTLD_DEFAULT, init);
        if (symbol && ::dladdr(symbol, &runtime) && runtime.dli_fbase != self.dli_fbase && runtime.dli_fname)
            return runtime.dli_fname;
    }
    return {};
}

} // namespace

// The forked meter inherits the test's libraries, so the test itself runs
// with slow_sync preloaded: it starts itself again with LD_PRELOAD set.
int main(int argc, char** argv)
{
    const char* shim = std::getenv("QUORVEL_SLOW_SYNC");
    if (shim && *shim && !std::getenv("QUORVEL_SLOW_SYNC_PRELOADED")) {
        std::string preload = sanitizerRuntime();
        if (!preload.empty())
            preload += ':';
        preload += shim;
        if (const char* before = std::getenv("LD_PRELOAD"); before && *before)
            preload += std::string(":") + before;
        ::setenv("LD_PRELOAD", preload.c_str(), 1);
        ::setenv("QUORVEL_SLOW_SYNC_PRELOADED", "1", 1);
        ::execv("/proc/self/exe", argv);
        std::fprintf(stderr, "cannot start again with slow_sync preloaded: %s\n", std::strerror(errno));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
