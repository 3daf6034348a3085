// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started where no display can be reached: a clear word
// and exit code 1, not Qt's abort.
#include "child_process.h"
#include "kept_files.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using testing_support::ChildProcess;
using testing_support::contents;
using testing_support::Ending;

namespace {

struct Outcome {
    Ending end;
    QString said;   // the error output
};

// Runs the program in `folder` with the environment changed as given
// ("NAME=value" sets, "NAME" unsets). `until`, when given, is a file whose
// appearance means that the program has started: it is then ended by SIGTERM.
Outcome run(const QTemporaryDir& folder, const std::vector<std::string>& environment, const std::vector<std::string>& args,
        const QString& until = {})
{
    // The path is worked out before the child starts, because the child opens it as its error
    // output and the parent reads it afterwards.
    const std::string said = folder.filePath(QStringLiteral("said")).toStdString();
    ChildProcess program([&] {
        // The changes are made in the child alone and in the order given, so a later entry wins:
        // "QT_QPA_PLATFORM" followed by "QT_QPA_PLATFORM=wayland;xcb" leaves it set.
        for (const std::string& change : environment) {
            const auto equals = change.find('=');
            // Only the first '=' divides, so a value may hold more of them. "LANG=C.UTF-8" is cut
            // at 4 into "LANG" and "C.UTF-8".
            if (equals == std::string::npos)
                ::unsetenv(change.c_str());
            else
                ::setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
        }
        // Whatever the program drops in its working directory, such as a core, then lands where
        // the test lists the files.
        if (::chdir(folder.path().toLocal8Bit().constData()) != 0)
            return 126;
        // O_CLOEXEC closes this descriptor at the exec. The copy made on 2 does not inherit the
        // flag and stays open as the program's error output.
        const int out = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(out, 2);
        std::vector<char*> argv{const_cast<char*>(QUORVEL_BINARY)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv() finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(QUORVEL_BINARY, argv.data());
        // Reached only if execv() failed; the code differs from the 0 and 1 that the tests expect.
        return 127;
    });
    if (!until.isEmpty()) {
        // Checking running() as well ends the wait when the program stops before it makes the
        // file.
        while (!QFile::exists(until) && program.running()) {
        }
        ::kill(program.pid(), SIGTERM);
    }
    // The error output is read only after the program has ended, so that it is complete.
    Outcome r{program.wait(), {}};
    r.said = QString::fromUtf8(contents(QString::fromStdString(said)));
    // Removed so that a listing of the folder shows only what the program left.
    QFile::remove(QString::fromStdString(said));
    return r;
}

// The bare names clear what the tester's own session would bring in. DISPLAY is not among them: a
// test that depends on it must add it.
const std::vector<std::string> plainEnvironment{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=C.UTF-8",
                                                "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"};

struct Case {
    const char* name;
    std::vector<std::string> environment;
    const char* said;   // in the first line
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class NoDisplay : public testing::TestWithParam<Case> {};

TEST_P(NoDisplay, SaysWhatIsMissingAndEndsWithExitCode1)
{
    QTemporaryDir folder;
    std::vector<std::string> environment = plainEnvironment;
    // An empty runtime folder holds no Wayland socket, so even the default "wayland-0" is not
    // found there.
    environment.push_back("XDG_RUNTIME_DIR=" + folder.path().toStdString());
    // Added last, so that a case can override the plain environment, as the German one does with
    // LANG.
    environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
    const std::string kept = "--keep-reading=" + folder.filePath(QStringLiteral("Velto.ini")).toStdString();
    const Outcome r = run(folder, environment, {kept});

    ASSERT_TRUE(r.end.exited) << "ended by signal " << r.end.signal << ":\n" << r.said;
    EXPECT_EQ(r.end.code, 1);
    const QStringList lines = r.said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Stops the test here if a line is missing, since both are indexed below.
    ASSERT_EQ(lines.size(), 2) << r.said;
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("Quorvel Timer: "))) << r.said;
    EXPECT_TRUE(lines[0].contains(QLatin1String(GetParam().said))) << r.said;
    EXPECT_TRUE(lines[1].contains(QLatin1String("DISPLAY=:0"))) << r.said;
    EXPECT_TRUE(lines[1].contains(QLatin1String("QT_QPA_PLATFORM=offscreen"))) << r.said;
    // No lock file, no core, nothing else.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The last argument names each test after its case; GoogleTest takes only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplay,
    testing::Values(Case{"NoDisplaySet", {"DISPLAY"}, "DISPLAY is not set"},
                    // A number no X server on this machine listens on.
                    Case{"DisplayWithoutServer", {"DISPLAY=:9731"}, "The X display \":9731\" cannot be reached"},
                    Case{"WaylandGone", {"DISPLAY", "XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-gone"},
                         "The Wayland display \"wayland-gone\" cannot be reached"},
                    Case{"BothTried", {"DISPLAY=:9731", "QT_QPA_PLATFORM=wayland;xcb"},
                         "\"wayland-0\" cannot be reached: it is gone, or WAYLAND_DISPLAY names another one. The X "
                         "display \":9731\" cannot be reached"},
                    Case{"UnknownPlugin", {"QT_QPA_PLATFORM=nonesuch"}, "The window system \"nonesuch\" could not"},
                    Case{"InTheUsersLanguage", {"DISPLAY", "LANGUAGE=de", "LANG=de_DE.UTF-8"}, "DISPLAY ist nicht gesetzt"}),
    [](const auto& c) { return std::string(c.param.name); });

// What needs no window is still told without a display.
TEST(NoDisplay, HelpAndVersionStillWork)
{
    QTemporaryDir folder;
    std::vector<std::string> environment = plainEnvironment;
    environment.push_back("DISPLAY");
    // Each option is paired with a piece of the text it must print.
    for (const auto& asked : {std::pair{"--version", "Quorvel Timer 1."}, std::pair{"--help", "--keep-reading"}}) {
        const char* option = asked.first;
        ChildProcess program([&] {
            for (const std::string& change : environment)
                ::unsetenv(change.c_str());
            // O_TRUNC empties the file in each round, so --help cannot pass on what --version
            // wrote.
            const int out = ::open(folder.filePath(QStringLiteral("out")).toLocal8Bit().constData(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::execl(QUORVEL_BINARY, QUORVEL_BINARY, option, static_cast<char*>(nullptr));
            return 127;
        });
        const Ending end = program.wait();
        EXPECT_TRUE(end.exited && end.code == 0) << option;
        EXPECT_TRUE(contents(folder.filePath(QStringLiteral("out"))).contains(asked.second)) << option;
    }
}

// Where a later plugin starts, what Qt said of the ones before is passed on.
TEST(NoDisplay, WhatQtSaysIsPassedOnWhenTheProgramStarts)
{
    QTemporaryDir folder;
    std::vector<std::string> environment = plainEnvironment;
    // Wayland fails on a socket that does not exist, then offscreen starts, as it needs no
    // display.
    environment.insert(environment.end(), {"XDG_RUNTIME_DIR=" + folder.path().toStdString(), "WAYLAND_DISPLAY=wayland-gone",
                                           "QT_QPA_PLATFORM=wayland;offscreen"});
    // Its appearance tells run() that the program is up and may be sent SIGTERM.
    const QString lock = folder.filePath(QStringLiteral("Velto.ini.lock"));
    const Outcome r = run(folder, environment, {"--keep-reading=" + folder.filePath(QStringLiteral("Velto.ini")).toStdString()},
                      lock);
    ASSERT_TRUE(r.end.exited) << "ended by signal " << r.end.signal;
    // A code of 0 after SIGTERM shows that the program handled the signal and ended by itself.
    EXPECT_EQ(r.end.code, 0) << r.said;
    EXPECT_TRUE(r.said.contains(QLatin1String("Could not load the Qt platform plugin \"wayland\""))) << r.said;
    EXPECT_FALSE(r.said.contains(QLatin1String("Quorvel Timer:"))) << r.said;
}

} // namespace
