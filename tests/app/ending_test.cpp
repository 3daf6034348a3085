// SPDX-License-Identifier: GPL-3.0-or-later
// The program in processes of its own, with a real event loop and timer:
// how it ends from outside its windows (a signal, a lost X display), and
// two of them on one file.
#include "app/launch.h"
#include "app/command_line.h"
#include "child_process.h"
#include "counting_meter.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "main_window/frmVelto.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>

using testing_support::Child;
using testing_support::contents;
using testing_support::ChildProcess;
using testing_support::Ending;
using testing_support::startMeter;

namespace {

// The kept reading is at least a second and less than a minute: what was
// counted, with no whole-minute save in between.
void expectAFewSecondsKept(const QString& path)
{
    const auto kept = testing_support::keptIn(path);
    ASSERT_TRUE(kept) << testing_support::keptText(path);
    EXPECT_TRUE(kept->Hours == 0 && kept->Minutes == 0 && kept->Seconds >= 1) << testing_support::keptText(path);
}

class EndingSignals : public testing::TestWithParam<int> {};

TEST_P(EndingSignals, SaveTheReadingAndEndNormally)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    const Child child = startMeter(path, "offscreen");
    ASSERT_GT(child.pid(), 0);
    ASSERT_TRUE(child.nextSecond());
    ASSERT_EQ(::kill(child.pid(), GetParam()), 0);
    const Ending end = child.wait();
    ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    expectAFewSecondsKept(path);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

INSTANTIATE_TEST_SUITE_P(Logout, EndingSignals, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& c) { return std::string(sigabbrev_np(c.param)); });

// A hangup and a termination close together, as a closing terminal and a
// session manager send them: one save, and still a normal end.
TEST(EndingSignals, CloseTogetherStillEndNormally)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    const Child child = startMeter(path, "offscreen");
    ASSERT_GT(child.pid(), 0);
    ASSERT_TRUE(child.nextSecond());
    const pid_t pid = child.pid();
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    // Terminations until it has gone, so that one comes while it ends.
    while (child.process->running()) {
        ::kill(pid, SIGTERM);
        ::usleep(200);
    }
    const Ending end = child.wait();
    ASSERT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    expectAFewSecondsKept(path);
}

// Started with SIGHUP ignored (nohup), the meter keeps running when the
// terminal goes away.
TEST(EndingSignalsIgnored, StayIgnored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    std::signal(SIGHUP, SIG_IGN);
    const Child child = startMeter(path, "offscreen");
    std::signal(SIGHUP, SIG_DFL);
    ASSERT_GT(child.pid(), 0);
    ASSERT_TRUE(child.nextSecond());
    ASSERT_EQ(::kill(child.pid(), SIGHUP), 0);
    EXPECT_TRUE(child.nextSecond()) << "ended by the hangup";
    ::kill(child.pid(), SIGTERM);
    EXPECT_TRUE(child.wait().exited);
}

// A private X server, stopped with the test.
struct Xvfb {
    std::unique_ptr<ChildProcess> server;
    std::string display;

    Xvfb()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        server = std::make_unique<ChildProcess>([&] {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            return 127;
        });
        ::close(fds[1]);
        char buffer[16] = {};
        ssize_t got = 0;
        ssize_t n = 0;
        while (got < 15 && (n = ::read(fds[0], buffer + got, static_cast<std::size_t>(15 - got))) > 0
               && !std::memchr(buffer, '\n', static_cast<std::size_t>(got + n)))
            got += n;
        ::close(fds[0]);
        const std::string number(buffer, std::strcspn(buffer, "\n"));
        if (!number.empty())
            display = ":" + number;
    }

    void stop()
    {
        if (!server || !server->started())
            return;
        ::kill(server->pid(), SIGTERM);
        server.reset();
    }

    ~Xvfb() { stop(); }
};

// Qt ends the program itself when the X connection breaks; the reading is
// saved on the way, whatever the logging rules say.
class LostDisplay : public testing::TestWithParam<const char*> {};

TEST_P(LostDisplay, TheReadingIsSavedBeforeTheProgramEnds)
{
    Xvfb x;
    if (x.display.empty())
        GTEST_SKIP() << "Xvfb could not be started";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    if (*GetParam())
        ::setenv("QT_LOGGING_RULES", GetParam(), 1);
    const Child child = startMeter(path, "xcb", x.display);
    ::unsetenv("QT_LOGGING_RULES");
    ASSERT_GT(child.pid(), 0);
    ASSERT_TRUE(child.nextSecond());
    x.stop();
    EXPECT_TRUE(child.wait().exited);
    expectAFewSecondsKept(path);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

const char* const rules[][2] = {
    {"none", ""}, {"all_off", "*=false"}, {"warnings_off", "*.warning=false"}, {"plain_warnings_off", "default.warning=false"}};

INSTANTIATE_TEST_SUITE_P(LoggingRules, LostDisplay, testing::Values(rules[0][1], rules[1][1], rules[2][1], rules[3][1]),
                         [](const auto& c) { return std::string(rules[c.index][0]); });

// The real program, holding its lock file; the test process stands for a
// second meter.
TEST(TwoProcesses, TheRunningMeterHoldsTheFileUntilItEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    const QString lockFile = path + QStringLiteral(".lock");
    const std::string option = "--keep-reading=" + path.toStdString();
    for (const int endBy : {SIGTERM, SIGKILL}) {
        ChildProcess meter([&] {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(QUORVEL_BINARY, QUORVEL_BINARY, option.c_str(), static_cast<char*>(nullptr));
            return 127;
        });
        ASSERT_TRUE(meter.started());
        // Until the lock file names it: what the second meter is told.
        const QByteArray note = "Process=" + QByteArray::number(meter.pid()) + '\n';
        while (!contents(lockFile).contains(note))
            ASSERT_TRUE(meter.running());
        const auto problem = keeping::ReadingStore(path).lock();
        const QString held = problem ? keeping_messages::told(*problem) : QString();
        EXPECT_TRUE(held.contains(QStringLiteral("(process %1) is already running").arg(meter.pid()))) << held;
        ::kill(meter.pid(), endBy);
        meter.wait();
        // Gone by Exit or a signal, the lock goes with it; killed, it is
        // left behind and taken over.
        EXPECT_EQ(QFile::exists(lockFile), endBy == SIGKILL);
        keeping::ReadingStore next(path);
        EXPECT_FALSE(next.lock().has_value());
    }
}

} // namespace
