// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line accepts, before any window exists.
#include "app/command_line.h"
#include "child_process.h"
#include "keeping/reading_store.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// Runs CommandLine::parse on a list of words, the program's name first, and hands back its answer:
// Options when the words are accepted, an int as exit code when they are refused. The tests below
// look at which of the two came back, and capture stderr around the call where the message
// matters. Checks that change environment variables run in a child process, so that later tests
// keep the original environment; the child's return code says which check failed. The words are
// taken by value because argv needs writable characters that live through the call.
std::variant<CommandLine::Options, int> parse(std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    return CommandLine::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, KeepReadingTakesAnOptionalFile)
{
    // EXPECT rather than ASSERT, which cannot be used in a lambda that returns a value; if the
    // words were refused, std::get then throws and the test fails there.
    const auto file = [](const std::variant<CommandLine::Options, int>& parsed) -> std::optional<QString> {
        EXPECT_TRUE(std::holds_alternative<CommandLine::Options>(parsed));
        return std::get<CommandLine::Options>(parsed).keepReading;
    };
    EXPECT_EQ(file(parse({"quorvel-timer"})), std::nullopt);
    // The option without a file means the default path, while no option at all gives nullopt: the
    // two must stay distinguishable.
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading"})), keeping::ReadingStore::defaultPath());
    EXPECT_TRUE(keeping::ReadingStore::defaultPath().endsWith(QStringLiteral("/Velto.ini")));
    // The next word is taken as the file only if it does not look like an option: "-style" is left
    // for Qt, whereas "/tmp/b.ini" below is taken.
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading", "-style", "fusion"})), keeping::ReadingStore::defaultPath());
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading=/tmp/a.ini"})), QStringLiteral("/tmp/a.ini"));
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading", "/tmp/b.ini"})), QStringLiteral("/tmp/b.ini"));
    // A relative name comes back absolute, resolved against the folder the program was started in.
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading=rel.ini"})), QDir::current().absoluteFilePath(QStringLiteral("rel.ini")));
    EXPECT_EQ(file(parse({"quorvel-timer", "-platform", "offscreen"})), std::nullopt);
}

// No shell expands a ~ after "=": the program does, as the shell would, for
// a leading ~/ and ~ alone, with the home folder from the user database
// where HOME is not set, and for ~user/; a user nobody knows is refused.
TEST(CommandLine, ALeadingTildeIsTheHomeFolder)
{
    const int code = testing_support::inChild([] {
        // The pass with HOME must come first: the second one unsets it and nothing puts it back.
        for (const bool homeSet : {true, false}) {
            const passwd* user = ::getpwuid(::getuid());
            if (!user)
                return 77;
            // Copied into a QString before getpwnam() below, which may overwrite the entry that
            // getpwuid() returned.
            const QString home = QFile::decodeName(homeSet ? qgetenv("HOME") : QByteArray(user->pw_dir));
            if (!homeSet)
                ::unsetenv("HOME");
            ::unsetenv("XDG_DATA_HOME");
            // Refused words give an empty string, which equals none of the expected paths, so a
            // refusal shows up as a failed check.
            const auto keeps = [](const char* word) {
                const auto parsed = parse({"quorvel-timer", word});
                return std::holds_alternative<CommandLine::Options>(parsed)
                    ? std::get<CommandLine::Options>(parsed).keepReading.value_or(QString())
                    : QString();
            };
            if (keeps("--keep-reading=~/hours.ini") != home + QStringLiteral("/hours.ini") || keeps("--keep-reading=~") != home)
                return homeSet ? 1 : 2;
            const passwd* root = ::getpwnam("root");
            if (!root || keeps("--keep-reading=~root/a.ini") != QFile::decodeName(root->pw_dir) + QStringLiteral("/a.ini"))
                return 3;
            testing::internal::CaptureStderr();
            const auto unknown = parse({"quorvel-timer", "--keep-reading=~no-such-user-here/a.ini"});
            const std::string said = testing::internal::GetCapturedStderr();
            if (!std::holds_alternative<int>(unknown) || said.find("no such user is known") == std::string::npos)
                return 6;
            // Asked for only after the variables are changed: with XDG_DATA_HOME unset, the
            // default has to fall back to .local/share in the home folder of this pass.
            const QString fallback = keeping::ReadingStore::defaultPath();
            if (keeps("--keep-reading") != fallback || !fallback.startsWith(home + QStringLiteral("/.local/share/")))
                return homeSet ? 4 : 5;
        }
        return 0;
    });
    // Looked at first, so that a missing database entry is not mistaken for one of the failed
    // checks, 1 to 6.
    ASSERT_NE(code, 77) << "no entry for this user in the user database";
    EXPECT_EQ(code, 0) << "1: ~ not expanded, 2: not without HOME, 3: ~user not that user's home, "
                          "4: the default file not in the home folder, 5: not without HOME, 6: an unknown user not refused";
}

// Never a different file: a name that is not UTF-8 is refused.
TEST(CommandLine, AFileNameThatIsNotUtf8IsRefused)
{
    // Three kinds of bad bytes, each with another way to write the option: FF never occurs in
    // UTF-8, C3 needs a continuation byte but "(" follows, and E9 is a Latin-1 é.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"quorvel-timer", "--keep-reading=/tmp/a\xff.ini"},
          {"quorvel-timer", "--keep-reading", "/tmp/b\xc3(.ini"},
          {"quorvel-timer", "-keep-reading=/tmp/\xe9t\xe9.ini"}}) {
        const auto parsed = parse(words);
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << words.back();
        EXPECT_EQ(std::get<int>(parsed), 1);
    }
    // The counterpart: the same accented name in proper UTF-8, with each é as the two bytes C3 A9,
    // is accepted and decoded unchanged.
    const auto parsed = parse({"quorvel-timer", "--keep-reading=/tmp/\xc3\xa9t\xc3\xa9.ini"});
    ASSERT_TRUE(std::holds_alternative<CommandLine::Options>(parsed));
    EXPECT_EQ(std::get<CommandLine::Options>(parsed).keepReading, QStringLiteral("/tmp/\u00e9t\u00e9.ini"));
}

// Nor a relative name in a folder whose name is not UTF-8; nothing is made.
TEST(CommandLine, ARelativeNameInAFolderThatIsNotUtf8IsRefused)
{
    QTemporaryDir dir;
    // E4 is ä in Latin-1 and not valid UTF-8 before "n". The folder is made and entered with raw
    // system calls, since a QString could not carry that byte.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/st\xe4nde";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QString previous = QDir::currentPath();
    ASSERT_EQ(::chdir(folder.constData()), 0);
    const auto parsed = parse({"quorvel-timer", "--keep-reading=r.ini"});
    // Back before any assertion can leave the test, or later tests would run in a folder that is
    // deleted with `dir`.
    QDir::setCurrent(previous);
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    EXPECT_EQ(std::get<int>(parsed), 1);
    // U+FFFD is what decoding puts in place of the bad byte, so this path names a different
    // folder. Locking there reports no problem, yet must not make that folder.
    keeping::ReadingStore store(dir.filePath(QStringLiteral("st\uFFFDnde/r.ini")));
    EXPECT_FALSE(store.lock().has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("st\uFFFDnde"))));
}

// A folder the user named that is not there is said so, rather than made
// (a typo would keep the reading where nobody looks); the default one is
// made.
TEST(CommandLine, AMissingFolderTheUserNamedIsToldNotMade)
{
    QTemporaryDir dir;
    // One folder missing, then two in a row. The message names the file's whole folder: for
    // a/b/x.ini that is a/b, not just a.
    for (const QString& file : {dir.filePath(QStringLiteral("typo-dir/x.ini")), dir.filePath(QStringLiteral("a/b/x.ini"))}) {
        testing::internal::CaptureStderr();
        const auto parsed = parse({"quorvel-timer", "--keep-reading=" + file.toStdString()});
        const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << file;
        EXPECT_EQ(std::get<int>(parsed), 1);
        EXPECT_TRUE(said.contains(QStringLiteral("\"%1\", does not exist").arg(QFileInfo(file).absolutePath()))) << said;
    }
    // Covers both cases at once: neither typo-dir nor a was made on the way to the refusal.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    const int code = testing_support::inChild([&] {
        ::setenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("nowhere-yet"))).constData(), 1);
        // XDG_DATA_HOME now points to a folder that does not exist, and the same lack that refused
        // a named file must not refuse the default one.
        const auto parsed = parse({"quorvel-timer", "--keep-reading"});
        return std::holds_alternative<CommandLine::Options>(parsed) ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << "the default file refused while its folder is not there yet";
}

// What is refused ends the program with a message that says what was
// wrong, in the words the user typed, and where to look.
TEST(CommandLine, RefusedWordsAreNamedAsTyped)
{
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    // After "--" even a known option counts as a plain argument. A repeated option is refused also
    // when one of the two has no file, so uses are counted, not files.
    const Case cases[] = {
        {{"quorvel-timer", "stray"}, "Quorvel Timer: Unexpected argument 'stray'. See --help.\n"},
        {{"quorvel-timer", "--bogus"}, "Quorvel Timer: Unknown option 'bogus'. See --help.\n"},
        {{"quorvel-timer", "-platform"}, "Quorvel Timer: Missing value after '-platform'. See --help.\n"},
        {{"quorvel-timer", "--", "--keep-reading"}, "Quorvel Timer: Unexpected argument '--keep-reading'. See --help.\n"},
        {{"quorvel-timer", "--keep-reading=a.ini", "--keep-reading=b.ini"},
         "Quorvel Timer: --keep-reading is given 2 times; give it once, with the one file to keep the reading in.\n"},
        {{"quorvel-timer", "--keep-reading", "--keep-reading=b.ini"},
         "Quorvel Timer: --keep-reading is given 2 times; give it once, with the one file to keep the reading in.\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const auto parsed = parse(c.words);
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << c.words.back();
        EXPECT_EQ(std::get<int>(parsed), 1) << c.words.back();
        // Compared whole, with the final newline, so any extra output on stderr fails the case
        // too.
        EXPECT_EQ(told, c.message);
    }
}

} // namespace
