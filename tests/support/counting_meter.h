// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program, as main() runs it, counting in a child process of its own.

#include "app/launch.h"
#include "app/command_line.h"
#include "child_process.h"
#include "main_window/frmVelto.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace testing_support {

// The program as main() runs it, keeping its reading in `path`, counting
// from the start; a byte holding the seconds of the reading goes to
// `readyFd` whenever they change.
inline int runCountingMeter(const QString& path, int readyFd)
{
    int argc = 1;
    char name[] = "quorvel-timer";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    CommandLine::describeApplication();
    CommandLine::Options options;
    options.keepReading = path;
    app::launch(options);
    frmVelto* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmVelto*>(w))
            window = f;
    if (!window)
        return 30;
    window->startButton->click();
    QTimer poll;
    int told = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window->state.Seconds != told) {
            told = window->state.Seconds;
            const auto byte = static_cast<char>(told);
            [[maybe_unused]] const auto n = ::write(readyFd, &byte, 1);
        }
    });
    poll.start(10);
    return QApplication::exec();
}

struct Child {
    std::unique_ptr<ChildProcess> process;
    int ready = -1;   // a byte for every second counted

    pid_t pid() const { return process ? process->pid() : -1; }

    // Waits for the meter's next whole second; false if it ended first.
    bool nextSecond() const { return secondWithin(-1) >= 0; }

    // The seconds of the reading at its next whole second, or -1 if the
    // meter ended or counted none for `timeoutMs`.
    int secondWithin(int timeoutMs) const
    {
        pollfd p{ready, POLLIN, 0};
        int n = 0;
        while ((n = ::poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {
        }
        char byte = 0;
        if (n != 1)
            return -1;
        ssize_t got = 0;
        while ((got = ::read(ready, &byte, 1)) < 0 && errno == EINTR) {
        }
        return got == 1 ? byte : -1;
    }

    Ending wait() const
    {
        ::close(ready);
        return process->wait();
    }
};

inline Child startMeter(const QString& path, const char* platform, const std::string& display = {})
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    auto process = std::make_unique<ChildProcess>([&] {
        ::close(fds[0]);
        ::setenv("QT_QPA_PLATFORM", platform, 1);
        if (!display.empty())
            ::setenv("DISPLAY", display.c_str(), 1);
        return runCountingMeter(path, fds[1]);
    });
    ::close(fds[1]);
    return {std::move(process), fds[0]};
}

} // namespace testing_support
