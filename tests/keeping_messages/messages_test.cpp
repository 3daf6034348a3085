// SPDX-License-Identifier: GPL-3.0-or-later
// Every problem with the kept file, told in every shipped language: the
// system's reason, the paths and the numbers are all in the message, whole.
#include "keeping_messages/messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

using keeping::FileType;
using keeping::Problem;
using Kind = Problem::Kind;

// What a kind carries besides the kept file, and so must show.
struct Shows {
    // The message must contain the problem's second path.
    bool other = false;
    // The message must contain the system's reason, word for word.
    bool reason = false;
};

// Takes the problem as well as its kind, since some kinds carry a part only at times: NotAFile
// names a second path only when there is one. A kind that falls to the default is expected to show
// neither part, and the test then skips its problems that have a second path, so a new kind
// carrying either needs a case here.
Shows shows(Kind kind, const Problem& p)
{
    switch (kind) {
    case Kind::LinkToNotUtf8Name:
    case Kind::ShareUnreachable:
    case Kind::AnotherMeter:
    case Kind::ForeignEmpty:
    case Kind::ForeignText:
    case Kind::ForeignOwner:
    case Kind::ForeignLocked:
    case Kind::LockSymbolicLink:
    case Kind::LockNotAFile:
    case Kind::LockReplaced:
        return {true, false};
    case Kind::NotAFile:
        return {!p.other.isEmpty(), false};
    case Kind::Unreadable:
    case Kind::NoLocking:
    case Kind::WriteFailed:
    case Kind::FolderNotSynced:
        return {false, true};
    case Kind::ChangedElsewhere:
    case Kind::AnotherUsersMeter:
    case Kind::ForeignLink:
        return {true, false};
    case Kind::SecondLockLost:
        return {true, !p.reason.isEmpty()};
    // The reason is only expected together with the second path; with that path empty, neither is
    // looked for.
    case Kind::ChangedNotSaved:
        return {!p.other.isEmpty(), !p.other.isEmpty()};
    case Kind::LockCannotOpen:
    case Kind::LockCannotLock:
    case Kind::LockCannotMake:
    case Kind::NoLockFile:
    case Kind::FolderNotWritable:
        return {true, true};
    default:
        return {};
    }
}

// Every problem there is: each kind, with each file type and each outcome
// where the kind has them.
std::vector<Problem> everyProblem()
{
    std::vector<Problem> all;
    // The loops count from 0 to a named enumerator, so the enums must stay without gaps, and a
    // value added after SecondLockLost, Other or TooManyCopies is not tried until the bound is
    // moved.
    for (int k = 0; k <= static_cast<int>(Kind::SecondLockLost); ++k) {
        for (const bool linked : {false, true}) {
            for (int t = 0; t <= static_cast<int>(FileType::Other); ++t) {
                for (int then = 0; then <= static_cast<int>(Problem::Then::TooManyCopies); ++then) {
                    Problem p;
                    p.kind = static_cast<Kind>(k);
                    p.type = static_cast<FileType>(t);
                    p.then = static_cast<Problem::Then>(then);
                    p.path = QStringLiteral("/home/\u05D3\u05E0\u05D4/kept.ini");
                    // Shares no text with the kept file's path that would let one be found in
                    // place of the other. The empty form stands for a problem without a second
                    // path.
                    p.other = linked ? QStringLiteral("/srv/other-path/x.lock") : QString();
                    // The system's own words, with the parentheses that the
                    // Chinese translation writes full-width around them.
                    p.reason = QStringLiteral("Reason (\u539F\u56E0) 42");
                    // Appears in none of the other texts, so finding 4321 in a message proves that
                    // the number was put in. The search is for the bare digits: a message writing
                    // 4,321 would fail.
                    p.number = 4321;
                    p.limit = 255;
                    p.key = QStringLiteral("COM9");
                    p.value = QStringLiteral("Minutes");
                    p.copy = QStringLiteral("/home/u/kept.ini.unusable-2");
                    p.copyFailure = QStringLiteral("Disk full (copy)");
                    all.push_back(p);
                }
            }
        }
    }
    return all;
}

// Runs once per language, the parameter being its code; an empty one means the untranslated source
// text. The application object is shared by the whole suite, as translators are installed on it.
class Messages : public testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these must outlast this function.
        static int argc = 1;
        static char name[] = "messages_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel Timer"));
    }
    static void TearDownTestSuite() { app.reset(); }

    static inline std::unique_ptr<QCoreApplication> app;
};

TEST_P(Messages, SayEverythingTheProblemCarries)
{
    QTranslator translator;
    if (!GetParam().isEmpty()) {
        // Without these two assertions a missing translation would go unnoticed: the messages
        // would fall back to the source text and pass the checks below.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quorvel-timer_%1.qm").arg(GetParam())));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }
    // A placeholder such as %2 that is still in the message was never given its argument. The
    // sample texts must therefore not hold a percent sign followed by a digit.
    const QRegularExpression leftOver(QStringLiteral("%\\d"));
    for (const Problem& p : everyProblem()) {
        // Kinds that name no second path are tried without one only.
        const Shows wanted = shows(p.kind, p);
        if (!p.other.isEmpty() && !wanted.other)
            continue;
        const QString said = keeping_messages::told(p);
        // Names the combination by its enum numbers and adds the whole message, since one test
        // goes through very many problems.
        const std::string where = QStringLiteral("kind %1, type %2, then %3: ")
                                      .arg(static_cast<int>(p.kind))
                                      .arg(static_cast<int>(p.type))
                                      .arg(static_cast<int>(p.then))
                                      .toStdString()
            + said.toStdString();
        // Compared in the form path() gives it, so a path put in bare, without its isolating
        // marks, fails too.
        EXPECT_TRUE(said.contains(keeping_messages::path(p.path))) << where;
        EXPECT_FALSE(said.contains(leftOver)) << where;
        if (wanted.other) {
            EXPECT_TRUE(said.contains(keeping_messages::path(p.other))) << where;
        }
        if (wanted.reason) {
            EXPECT_TRUE(said.contains(p.reason)) << where;
        }
        // The kinds whose message must give the number; the limit is not looked for here.
        if (p.kind == Kind::AnotherMeter || p.kind == Kind::AnotherUsersMeter || p.kind == Kind::NameTooLong
            || p.kind == Kind::PathTooLong || p.kind == Kind::FolderNameTooLong || p.kind == Kind::TooLarge
            || p.kind == Kind::WouldBeTooLarge) {
            EXPECT_TRUE(said.contains(QStringLiteral("4321"))) << where;
        }
        if (p.kind == Kind::AnotherUsersMeter || p.kind == Kind::ForeignLink || p.kind == Kind::FolderNameTooLong) {
            EXPECT_TRUE(said.contains(p.value)) << where;
        }
        // When the copy failed as well, the message owes two more things: why it failed and which
        // copy was meant.
        if (p.kind == Kind::NotAFile && p.then == Problem::Then::CopyFailed) {
            EXPECT_TRUE(said.contains(p.copyFailure) && said.contains(keeping_messages::path(p.copy))) << where;
        }
    }
    // The failed expectations above do not return, so this is reached and the next language starts
    // without this translator. For the source text nothing was installed, and the call does
    // nothing.
    QCoreApplication::removeTranslator(&translator);
}

// The empty entry comes first, then the codes from the build's space-separated list: "de fr" would
// give "", "de" and "fr". GoogleTest needs unique, non-empty names of letters, digits and
// underscores, hence "en" for the empty one; the list must not hold "en" itself or a doubled
// space.
INSTANTIATE_TEST_SUITE_P(Languages, Messages, testing::ValuesIn([] {
                             QStringList languages{QString()};
                             languages << QStringLiteral(QUORVEL_LANGUAGES).split(QLatin1Char(' '));
                             return std::vector<QString>(languages.begin(), languages.end());
                         }()),
                         [](const auto& c) { return c.param.isEmpty() ? std::string("en") : c.param.toStdString(); });

// A name in a right-to-left script is kept whole, laid out left to right as
// a path is (tests/look/bidi_test.cpp shows how Qt then lays it out).
TEST(MessagePaths, AreIsolatedFromTheSentence)
{
    const QString shown = keeping_messages::path(QStringLiteral("/tmp/\u05D3.ini"));
    // U+2066 opens a left-to-right isolate and U+2069 closes it. Without the closing mark the rest
    // of the sentence would be drawn into the path's direction.
    EXPECT_TRUE(shown.startsWith(QChar(0x2066))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2069))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(QStringLiteral("/tmp/\u05D3.ini"))));
}

} // namespace
