// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/CommandLine.h"
#include "main_window/ReadingStore.h"
#include "meter/profile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives "<unreadable>" rather than an empty array, so a missing file
// never compares equal to an empty one.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the file held, since WriteOnly truncates. The file is closed on return, so the
// bytes are there for the next load. A failed open ends only this helper; the calling test runs on
// with the failure recorded.
void put(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Laid out just as a save writes it, with all four keys, so it serves both as a valid file to load
// and as the old content that failed saves must leave.
const QByteArray kept120 = "[Auto Cycle Time]\nHours= 120\nMinutes= 0\nSeconds= 0\nTenths= 0\n";

// Each test gets its own empty folder. `dir` must stay declared before `path`, whose initialiser
// uses it; the file itself does not exist until a test or a save creates it.
class Store : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Velto.ini"));
};

// A missing file is a first run, not an error: load() gives a Reading of zero instead of a
// message, and creates nothing.
TEST_F(Store, NoFileMeansZeroAndWritesNothing)
{
    const auto loaded = ReadingStore(path).load();
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 0);
    EXPECT_FALSE(QFile::exists(path));
}

// Neither "a" nor "a/b" exists, so the save has to make the folders itself. An empty string from
// save() means success; any other text is the message for the user.
TEST_F(Store, SavesIntoANewFolderAndLoadsBack)
{
    const QString nested = dir.filePath(QStringLiteral("a/b/Velto.ini"));
    ReadingStore store(nested);
    EXPECT_EQ(store.save({3, 4, 5, 6}), QString());
    EXPECT_EQ(contents(nested), "[Auto Cycle Time]\nHours= 3\nMinutes= 4\nSeconds= 5\nTenths= 6\n");
    const auto loaded = store.load();
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Tenths, 6);
}

// The Hours line is changed where it stands, and the three keys the section lacks are added after
// it. The other section and the unknown key DirOrders come through unchanged.
TEST_F(Store, SaveKeepsTheRestOfTheFile)
{
    put(path, "[Window]\nLeft=10\n\n[Auto Cycle Time]\nDirOrders=C:\\x\nHours= 1\n");
    EXPECT_EQ(ReadingStore(path).save({2, 0, 0, 0}), QString());
    EXPECT_EQ(contents(path),
              "[Window]\nLeft=10\n\n[Auto Cycle Time]\nDirOrders=C:\\x\nHours= 2\nMinutes= 0\nSeconds= 0\nTenths= 0\n");
}

// `text` is the whole content of the file, and `says` a fragment the refusal must contain. The
// suite for other encodings uses the same rows.
struct BadFile {
    const char* name;
    QByteArray text;
    const char* says;
};

// GoogleTest finds this by the argument's type, so it has to be in the same namespace as the
// struct. It makes a failure print the row's name rather than its raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadFiles : public testing::TestWithParam<BadFile> {};

// Loads a file holding `c.text`: the load must refuse it, naming the file
// and saying what `c.says`.
void loadRefused(ReadingStore& store, const BadFile& c, QString& message)
{
    put(store.path(), c.text);
    const auto loaded = store.load();
    // Stops here when a Reading came back, because std::get on the wrong alternative would throw.
    // It only leaves this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
    // well.
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    message = std::get<QString>(loaded);
    EXPECT_TRUE(message.contains(store.path())) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
}

// A file that is readable but makes no sense is copied aside by the load. Only then may the store
// go on saving to the original path.
TEST_P(BadFiles, AreNamedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    ReadingStore store(path);
    QString message;
    ASSERT_NO_FATAL_FAILURE(loadRefused(store, GetParam(), message));
    EXPECT_TRUE(message.contains(QStringLiteral("starts at zero")));
    EXPECT_EQ(contents(path), GetParam().text);
    // What the file held survives the next save.
    const QString aside = path + QStringLiteral(".unusable");
    // Checks both directions: a file with content must have been copied, and an empty one must
    // not, as it has nothing to lose.
    EXPECT_EQ(QFile::exists(aside), !GetParam().text.isEmpty());
    if (QFile::exists(aside)) {
        EXPECT_TRUE(message.contains(QStringLiteral("copied to \"%1\"").arg(aside))) << message.toStdString();
        EXPECT_EQ(contents(aside), GetParam().text);
    }
    // The load failed, yet the store still keeps the reading, because the old bytes are already in
    // the copy.
    EXPECT_TRUE(store.keeps());
    EXPECT_EQ(store.save({1, 0, 0, 0}), QString());
    if (QFile::exists(aside)) {
        EXPECT_EQ(contents(aside), GetParam().text);
    }
}

// A missing key, a value that is not a number and a number out of range each get their own
// message. 59 is the last valid minute, so 60 is tried right at the edge. "12O4" has the letter O
// among its digits and must not be read as 12. No row expects a complaint about a missing Tenths,
// even where the file has none.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadFiles,
    testing::Values(
        BadFile{"empty", "", "\"Hours\" is missing from the section [Auto Cycle Time]"},
        BadFile{"no_seconds", "[Auto Cycle Time]\nHours= 1\nMinutes= 1\n", "\"Seconds\" is missing"},
        BadFile{"letters", "[Auto Cycle Time]\nHours= x1\nMinutes= 1\nSeconds= 1\n", "\"Hours\" holds \"x1\", which is not a number"},
        BadFile{"typo", "[Auto Cycle Time]\nHours= 12O4\nMinutes= 1\nSeconds= 1\n", "\"Hours\" holds \"12O4\", which is not a number"},
        BadFile{"minutes_60", "[Auto Cycle Time]\nHours= 1\nMinutes= 60\nSeconds= 1\n", "\"Minutes\" holds \"60\", outside 0 to 59"},
        BadFile{"minutes_75", "[Auto Cycle Time]\nHours= 1\nMinutes= 75\nSeconds= 1\n", "\"Minutes\" holds \"75\", outside 0 to 59"},
        BadFile{"tenths_12", "[Auto Cycle Time]\nHours= 1\nMinutes= 5\nSeconds= 1\nTenths= 12\n", "\"Tenths\" holds \"12\", outside 0 to 9"},
        BadFile{"hours_negative", "[Auto Cycle Time]\nHours= -4\nMinutes= 5\nSeconds= 1\n", "\"Hours\" holds \"-4\", outside 0 to 32767"},
        BadFile{"garbage", QByteArray("\xfd\xfe\xff[Auto"), "\"Hours\" is missing"}),
    [](const auto& c) { return std::string(c.param.name); });

// Files in another encoding are refused by its name and never written over:
// a save would mix encodings in one file.
class OtherEncodings : public testing::TestWithParam<BadFile> {};

// Unlike a file with bad values, such a file gets no copy aside and blocks every save. A second
// store that never loaded must find the same reason by itself. The listing shows that neither a
// copy nor a temporary file, hidden or not, was left.
TEST_P(OtherEncodings, AreNamedAndNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    ReadingStore store(path);
    QString message;
    ASSERT_NO_FATAL_FAILURE(loadRefused(store, GetParam(), message));
    EXPECT_FALSE(store.keeps());
    const QString fresh = ReadingStore(path).save({1, 0, 0, 0});
    EXPECT_TRUE(fresh.contains(QString::fromUtf8(GetParam().says))) << fresh.toStdString();
    EXPECT_EQ(contents(path), GetParam().text);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Velto.ini")});
}

// As Notepad writes "Unicode" and "Unicode big endian".
const QByteArray utf16le = QByteArray("\xFF\xFE") + QByteArray::fromRawData(
    reinterpret_cast<const char*>(u"[Auto Cycle Time]\r\nHours= 120\r\nMinutes= 0\r\nSeconds= 0\r\n"), 2 * 46);

// Swaps the two bytes of each pair, which turns little-endian UTF-16 into big-endian, mark
// included: FF FE becomes FE FF. The argument is taken by value, so the caller's array keeps its
// order; an odd last byte would stay where it is.
QByteArray swapped(QByteArray text)
{
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

// Without its mark the text is told by its NUL bytes, since each ASCII character in UTF-16 has a
// zero byte. The last row passes a length because its text starts with NUL, where a plain C string
// would end.
INSTANTIATE_TEST_SUITE_P(
    Texts, OtherEncodings,
    testing::Values(
        BadFile{"utf16_little_endian", utf16le, "it is written in UTF-16 (little-endian)"},
        BadFile{"utf16_big_endian", swapped(utf16le), "it is written in UTF-16 (big-endian)"},
        BadFile{"utf16_without_a_mark", utf16le.mid(2), "it holds NUL bytes"},
        BadFile{"nul_bytes", QByteArray("\x00\xff\xfe[Auto", 7), "it holds NUL bytes"}),
    [](const auto& c) { return std::string(c.param.name); });

// The mark must not hide the section header on the first line. The save keeps both the mark and
// the CRLF line ends, and uses CRLF for the added Tenths line too. The file has no Tenths at first
// and still loads.
TEST_F(Store, AUtf8ByteOrderMarkIsReadAndKept)
{
    put(path, "\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 120\r\nMinutes= 1\r\nSeconds= 2\r\n");
    ReadingStore store(path);
    const auto loaded = store.load();
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 120);
    EXPECT_EQ(store.save({121, 0, 0, 0}), QString());
    EXPECT_EQ(contents(path), "\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 121\r\nMinutes= 0\r\nSeconds= 0\r\nTenths= 0\r\n");
}

TEST_F(Store, UnusableBytesAreCopiedAsideAndNoEarlierCopyIsWrittenOver)
{
    const QByteArray bad = "[Auto Cycle Time]\nHours= 12O4\nMinutes= 1\nSeconds= 1\n";
    // Takes the first name for a copy, so the store has to move on to "-2" instead of replacing
    // it.
    put(path + QStringLiteral(".unusable"), "an earlier copy");
    put(path, bad);
    ReadingStore store(path);
    const auto loaded = store.load();
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(path + QStringLiteral(".unusable-2"))) << std::get<QString>(loaded).toStdString();
    EXPECT_EQ(contents(path + QStringLiteral(".unusable")), "an earlier copy");
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-2")), bad);

    // Saved over once: the bytes are not copied again.
    EXPECT_EQ(store.save({1, 0, 0, 0}), QString());
    // By now the file holds what the first save wrote, which is valid, so there is nothing more to
    // set aside and no "-3" may appear.
    EXPECT_EQ(store.save({2, 0, 0, 0}), QString());
    EXPECT_EQ(contents(path), "[Auto Cycle Time]\nHours= 2\nMinutes= 0\nSeconds= 0\nTenths= 0\n");
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".unusable-3")));

    // A file spoilt while the meter runs is copied aside before it is saved over.
    const QByteArray spoilt = "[Auto Cycle Time]\nHours= 2\nMinutes= sixty\n";
    // The same store goes on without another load, so save() itself has to look at the bytes now
    // in the file. ".unusable" and "-2" are taken, which makes the new copy "-3".
    put(path, spoilt);
    EXPECT_EQ(store.save({3, 0, 0, 0}), QString());
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-3")), spoilt);
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-2")), bad);
}

// Puts a folder where the file should be. The load gives a message rather than zero, and the save
// has to fail without removing the folder.
TEST_F(Store, AFolderInThePlaceOfTheFile)
{
    ASSERT_TRUE(QDir().mkpath(path));
    const auto loaded = ReadingStore(path).load();
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("is a folder")));
    EXPECT_FALSE(ReadingStore(path).save({1, 0, 0, 0}).isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

struct SpecialFile {
    const char* name;
    // A function, because the temporary folder exists only once the test runs. An empty path means
    // the file could not be set up.
    std::function<QString(const QTemporaryDir&)> make;   // gives the path to keep the reading in
    const char* says;
    bool writable;   // safe to let a save try: never a device of the system
};

void PrintTo(const SpecialFile& c, std::ostream* os) { *os << c.name; }

class SpecialFiles : public testing::TestWithParam<SpecialFile> {};

// Opening a pipe for reading normally waits until some process opens it for writing. None does
// here, so a plain open in load() would hang.
QString fifo(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// Makes a symbolic link. The target need not be a regular file, or exist at all, which lets one
// row link a path to itself.
QString linkTo(const QTemporaryDir& dir, const QString& target)
{
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    return QFile::link(target, path) ? path : QString();
}

// Uses stat and not an open, so that the check cannot block on the pipe.
bool isFifo(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Refused by name and by what they are; never read in a way that blocks,
// never replaced. (A hang here is the fault: the test then times out.)
TEST_P(SpecialFiles, AreRefusedAndNeverReplaced)
{
    QTemporaryDir dir;
    const QString path = GetParam().make(dir);
    ASSERT_FALSE(path.isEmpty());
    ReadingStore store(path);
    const auto loaded = store.load();
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    const QString message = std::get<QString>(loaded);
    // The message must quote the path the store was given, even when that is a link; where the
    // link leads is part of `says`.
    EXPECT_TRUE(message.contains(QStringLiteral("\"%1\"").arg(path))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().says))) << message.toStdString();
    EXPECT_FALSE(store.keeps());
    // The device rows and the link loop end here, before any save is tried.
    if (!GetParam().writable)
        return;
    EXPECT_FALSE(store.save({1, 0, 0, 0}).isEmpty());
    // A store that has not loaded must refuse too, so the check cannot rest on what an earlier
    // load() remembered.
    const QString fresh = ReadingStore(path).save({1, 0, 0, 0});
    EXPECT_TRUE(fresh.startsWith(QStringLiteral("The reading cannot be saved"))) << fresh.toStdString();
    // Both rows that get this far have their pipe at "pipe" in the folder, either as the path
    // itself or behind the link. A save that renamed a new file over it would fail here.
    EXPECT_TRUE(isFifo(dir.filePath(QStringLiteral("pipe"))));
}

// A path that is itself special is described with "it is", one reached through a link with "which
// is", after its target. The loop leads to no file at all, so it can only be reported as
// unreadable.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFiles,
    testing::Values(
        SpecialFile{"dev_null", [](const QTemporaryDir&) { return QStringLiteral("/dev/null"); },
                    "it is a character device, not a file", false},
        SpecialFile{"link_to_dev_zero", [](const QTemporaryDir& d) { return linkTo(d, QStringLiteral("/dev/zero")); },
                    "it leads to \"/dev/zero\", which is a character device, not a file", false},
        SpecialFile{"fifo", fifo, "it is a named pipe (FIFO), not a file", true},
        SpecialFile{"link_to_fifo", [](const QTemporaryDir& d) { return linkTo(d, fifo(d)); },
                    "which is a named pipe (FIFO), not a file", true},
        SpecialFile{"link_loop", [](const QTemporaryDir& d) { return linkTo(d, d.filePath(QStringLiteral("Velto.ini"))); },
                    "it cannot be read", false}),
    [](const auto& c) { return std::string(c.param.name); });

// `taken` means that load() gives a reading and the store goes on keeping it; otherwise both must
// be refused.
struct SizeCase {
    const char* name;
    qint64 size;
    bool taken;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class Sizes : public testing::TestWithParam<SizeCase> {};

// A reading followed by comment lines up to the size, or a sparse file of
// that size.
TEST_P(Sizes, AboveTheLimitAreRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    const qint64 size = GetParam().size;
    {
        // The inner block closes the file, so its full size is on disk before the store looks at
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sizes near the limit get real text, so that the one at the limit can be parsed. Larger
        // ones are only resized, which needs neither the memory nor, on a file system with sparse
        // files, the disk space.
        if (size <= 2 * qint64{meter::profile::maxFileSize}) {
            QByteArray text = kept120;
            // Each pass adds at most 100 bytes, newline included, and never overshoots. With 250
            // bytes to go it adds 100, 100 and then 50, that is 49 semicolons and a newline; with
            // one byte to go it adds the newline alone.
            while (text.size() < size)
                text += QByteArray(std::min<qsizetype>(99, size - text.size() - 1), ';') + '\n';
            ASSERT_EQ(text.size(), size);
            f.write(text);
        } else {
            ASSERT_TRUE(f.resize(size));
        }
    }
    ReadingStore store(path);
    const auto loaded = store.load();
    EXPECT_EQ(std::holds_alternative<meter::Reading>(loaded), GetParam().taken);
    EXPECT_EQ(store.keeps(), GetParam().taken);
    if (!GetParam().taken) {
        const QString message = std::get<QString>(loaded);
        EXPECT_TRUE(message.contains(QStringLiteral("is %1 bytes long").arg(size))) << message.toStdString();
        EXPECT_FALSE(ReadingStore(path).save({1, 0, 0, 0}).isEmpty());
    }
    // The size is the same whether the file was taken or refused, so the refused save did not
    // replace it either.
    EXPECT_EQ(QFileInfo(path).size(), size);
}

// The limit itself is still allowed, and one byte more is not. The last size, 3221225472, does not
// fit a signed 32-bit integer, so a size cut to 32 bits would show up in the message. Hence also
// the qint64 before the shift.
INSTANTIATE_TEST_SUITE_P(
    Files, Sizes,
    testing::Values(SizeCase{"at_the_limit", qint64{meter::profile::maxFileSize}, true},
                    SizeCase{"one_byte_over", qint64{meter::profile::maxFileSize} + 1, false},
                    SizeCase{"sparse_3_GB", qint64{3} << 30, false}),
    [](const auto& c) { return std::string(c.param.name); });

// Run as another user where the tests run as root, who may read anything.
TEST_F(Store, AFileThatMayNotBeRead)
{
    put(path, "[Auto Cycle Time]\nHours= 1\nMinutes= 1\nSeconds= 1\n");
    // Clears every permission bit, so even the owner may not open the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    // A temporary folder is open to its owner alone. Others get read and search rights here, so
    // that the child is stopped by the file's own permissions and not by the folder's.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // Giving up root cannot be undone in the same process, so it happens in a child, which reports
    // through its exit code: 0 when load and save both refused, 1 when one did not, 3 when it
    // could not change user.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const auto loaded = ReadingStore(path).load();
        const bool refused = std::holds_alternative<QString>(loaded)
            && std::get<QString>(loaded).contains(QStringLiteral("cannot be read"));
        const bool saveRefused = !ReadingStore(path).save({2, 0, 0, 0}).isEmpty();
        // _exit skips destructors and exit handlers. A normal exit from the test could make the
        // child delete the temporary folder the parent still needs.
        _exit(refused && saveRefused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Lets the owner read the file again; otherwise contents() would give "<unreadable>" when the
    // tests do not run as root.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(contents(path), "[Auto Cycle Time]\nHours= 1\nMinutes= 1\nSeconds= 1\n");
}

TEST_F(Store, ASaveCutShortBeforeTheRenameLeavesTheOldFile)
{
    const QByteArray old = "[Auto Cycle Time]\nHours= 7\nMinutes= 0\nSeconds= 0\nTenths= 0\n";
    put(path, old);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ReadingStore store(path);
        // SIGKILL cannot be caught, so the process ends with no cleanup at all, much as in a power
        // cut between writing the new bytes and putting them in place.
        store.beforeCommit = [] { std::raise(SIGKILL); };
        store.save({9, 9, 9, 9});
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Also proves that the hook ran: without it the child would reach _exit(0) and end normally.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(contents(path), old);
    const auto loaded = ReadingStore(path).load();
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 7);
}

// What a failed write must leave: the old file byte for byte, and no
// half-written copy beside it.
void expectUntouched(const QTemporaryDir& dir, const QString& path, const QByteArray& old)
{
    // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

// `write` takes the place of the store's own writing and answers as QIODevice::write does: the
// number of bytes written, or -1 for an error.
struct FailedWrite {
    const char* name;
    std::function<qint64(QIODevice&, const QByteArray&)> write;
};

void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }

class FailedWrites : public testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWrites, LeaveTheOldFileAndAreReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    put(path, kept120);
    ReadingStore store(path);
    store.writeBytes = GetParam().write;
    const QString failure = store.save({1, 2, 3, 4});
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The reading cannot be saved"))) << failure.toStdString();
    expectUntouched(dir, path, kept120);
}

// Only a count equal to the full length may pass as success. The first row really writes half the
// bytes and truthfully reports half, which is no error to QIODevice but would lose the end of the
// reading.
INSTANTIATE_TEST_SUITE_P(
    Seam, FailedWrites,
    testing::Values(
        FailedWrite{"cut_short", [](QIODevice& f, const QByteArray& b) { return f.write(b.left(b.size() / 2)); }},
        FailedWrite{"refused", [](QIODevice&, const QByteArray&) { return qint64{-1}; }},
        FailedWrite{"nothing", [](QIODevice&, const QByteArray&) { return qint64{0}; }}),
    [](const auto& c) { return std::string(c.param.name); });

// Runs `body` in a child process and gives its exit code; 77 means "skip".
int inChild(const std::function<int()>& body)
{
    // The body works on a copy of the parent's memory, so failed assertions and changed variables
    // would be lost; it has to answer with its return value. A failed fork or a death by signal
    // gives -1, which no body returns.
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The file system refuses the bytes only when the buffered write is flushed.
TEST_F(Store, AFileSizeLimitHitWhileFlushingLeavesTheOldFile)
{
    put(path, kept120);
    const int code = inChild([&] {
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes is less than the section header alone, so no saved reading fits. The hard limit
        // is lowered too, and an ordinary process cannot raise it again, which is why this runs in
        // a child.
        const rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 77;
        return ReadingStore(path).save({1, 2, 3, 4}).isEmpty() ? 1 : 0;
    });
    ASSERT_NE(code, 77) << "setrlimit refused";
    EXPECT_EQ(code, 0) << "the save did not report the failure";
    expectUntouched(dir, path, kept120);
}

// Runs `body` in a child process on a real full disk: a 64 KiB tmpfs at
// `mountPoint` holding Velto.ini with `kept` and filled up, in a private
// mount namespace so that nothing outlives the test. 77 means "skip".
int onAFullDisk(const QString& mountPoint, const QByteArray& kept, const std::function<int(const QString&)>& body)
{
    // Made before the fork, as the tmpfs needs an existing folder to be mounted on. Codes 10 to 12
    // mean that the setup failed, so bodies use smaller numbers.
    if (!QDir().mkpath(mountPoint))
        return 12;
    return inChild([&]() -> int {
        // The order matters: first a mount namespace of its own, then private propagation for the
        // whole tree, and only then the tmpfs. Without the second step the mount could spread to
        // the rest of the system.
        if (unshare(CLONE_NEWNS) != 0
            || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
            return 77;
        const QString file = mountPoint + QStringLiteral("/Velto.ini");
        {
            // Written while there is still room, and closed by the inner block before the filler
            // takes the rest.
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(kept) != kept.size() || !f.flush())
                return 10;
        }
        QFile filler(mountPoint + QStringLiteral("/filler"));
        // Unbuffered, so that each write goes to the file system at once and its result shows
        // whether the disk is full. With a buffer, writes would seem to succeed after the space
        // had run out.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return 11;
        const QByteArray block(4096, 'x');
        // Ends at the first write that stores nothing. At most 16 blocks of 4096 bytes fit into 64
        // KiB, so the loop is short.
        while (filler.write(block) > 0) {
        }
        filler.close();
        return body(file);
    });
}

const char* const skipFullDisk = "no permission to mount a tmpfs in a private mount namespace";

TEST_F(Store, AFullDiskLeavesTheOldFile)
{
    const QString mountPoint = dir.filePath(QStringLiteral("small"));
    // All checks on the files happen inside the body, because the parent does not see the child's
    // mount; to it the folder looks empty.
    const int code = onAFullDisk(mountPoint, kept120, [&](const QString& kept) {
        const QString failure = ReadingStore(kept).save({1, 2, 3, 4});
        if (failure.isEmpty())
            return 1;
        if (contents(kept) != kept120)
            return 2;
        // QDir::Name sorts by case here, so the capital V comes before the small f. The filler
        // belongs to the setup; any third name would be a leftover of the save.
        const QStringList left = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        return left == QStringList({QStringLiteral("Velto.ini"), QStringLiteral("filler")}) ? 0 : 3;
    });
    if (code == 77)
        GTEST_SKIP() << skipFullDisk;
    EXPECT_EQ(code, 0) << "1: not reported, 2: old file changed, 3: a temporary file was left";
}

// Where the unusable bytes cannot be copied aside, the file is not written over.
TEST_F(Store, UnusableBytesThatCannotBeCopiedAsideAreNotWrittenOver)
{
    const QByteArray bad = "[Auto Cycle Time]\nHours= 12O4\nMinutes= 1\nSeconds= 1\n";
    const int code = onAFullDisk(dir.filePath(QStringLiteral("small")), bad, [&](const QString& kept) {
        ReadingStore store(kept);
        const auto loaded = store.load();
        if (!std::holds_alternative<QString>(loaded)
            || !std::get<QString>(loaded).contains(QStringLiteral("could not be copied aside")))
            return 1;
        // With no copy made, the file holds the only trace of the old bytes, so the store must
        // both say that it no longer keeps the reading and refuse to save.
        if (store.keeps() || store.save({1, 0, 0, 0}).isEmpty())
            return 2;
        // A store that did not load first refuses as well.
        if (ReadingStore(kept).save({1, 0, 0, 0}).isEmpty())
            return 3;
        if (contents(kept) != bad)
            return 4;
        return QDir(QFileInfo(kept).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name) == QStringList({QStringLiteral("Velto.ini"), QStringLiteral("filler")}) ? 0 : 5;
    });
    if (code == 77)
        GTEST_SKIP() << skipFullDisk;
    EXPECT_EQ(code, 0) << "1: no message, 2: the store kept writing, 3: save without load wrote, 4: the file changed, 5: other files were left";
}

TEST_F(Store, OneMeterAtATimeKeepsAFile)
{
    // Held by pointer so that the test can destroy the store, and with it the lock, halfway
    // through.
    auto first = std::make_unique<ReadingStore>(path);
    EXPECT_EQ(first->lock(), QString());
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".lock")));

    const QString alias = dir.filePath(QStringLiteral("alias.ini"));
    // The link is made before its target exists and leads nowhere until the file is written.
    ASSERT_TRUE(QFile::link(path, alias));
    put(path, kept120);   // a link leads to the same file once it exists
    // Both names must meet the same lock, or two meters could write one file. The message still
    // quotes the name each store was given.
    for (const QString& name : {path, alias}) {
        const QString held = ReadingStore(name).lock();
        EXPECT_TRUE(held.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(name)))
            << held.toStdString();
        // The holder is another store in this same process, so the lock has to keep out stores
        // within one process as well as other processes.
        EXPECT_TRUE(held.contains(QStringLiteral("(process %1)").arg(getpid()))) << held.toStdString();
    }

    // Destroying the store gives up the lock and removes its file, after which the link's name can
    // be locked too.
    first.reset();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
    EXPECT_EQ(ReadingStore(alias).lock(), QString());
}

// A meter that was killed leaves its lock file behind; the next one takes it over.
TEST_F(Store, ALockLeftByAKilledMeterIsTakenOver)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // SIGKILL keeps the store's destructor from running, so the lock file stays. If the lock
        // could not be taken, the child exits normally and the WIFSIGNALED check fails.
        ReadingStore store(path);
        if (store.lock().isEmpty())
            std::raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    // Also clears the dead child away. Until then its process id would still exist, and the lock
    // could look as if its owner were alive.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".lock")));
    ReadingStore store(path);
    EXPECT_EQ(store.lock(), QString());
    // Taking over must give a real lock: while `store` holds it, another store is refused.
    EXPECT_FALSE(ReadingStore(path).lock().isEmpty());
}

// /proc is the kernel's own file system, where no folder can be made, not even by root. The save
// therefore fails whoever runs the tests.
TEST(StoreFailure, AnUnwritablePlaceIsReportedWithItsPath)
{
    const QString path = QStringLiteral("/proc/quorvel-timer-test/Velto.ini");
    const QString failure = ReadingStore(path).save({1, 0, 0, 0});
    EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The reading cannot be saved"))) << failure.toStdString();
}

// Builds an argv from plain strings. `words` is taken by value because the parser wants writable
// characters, and they live until the call returns. The result is either the options or the exit
// code to end the program with.
std::variant<CommandLine::Options, int> parse(std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    return CommandLine::parse(static_cast<int>(argv.size()), argv.data());
}

// Without the option there is no path at all; with the bare option it is the default one. A
// following word is taken as the file only if it does not start with a dash, so "-style" stays an
// option for Qt. A relative name is made absolute against the current folder.
TEST(CommandLine, KeepReadingTakesAnOptionalFile)
{
    const auto file = [](const std::variant<CommandLine::Options, int>& parsed) -> std::optional<QString> {
        EXPECT_TRUE(std::holds_alternative<CommandLine::Options>(parsed));
        return std::get<CommandLine::Options>(parsed).keepReading;
    };
    EXPECT_EQ(file(parse({"quorvel-timer"})), std::nullopt);
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading"})), ReadingStore::defaultPath());
    EXPECT_TRUE(ReadingStore::defaultPath().endsWith(QStringLiteral("/Velto.ini")));
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading", "-style", "fusion"})), ReadingStore::defaultPath());
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading=/tmp/a.ini"})), QStringLiteral("/tmp/a.ini"));
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading", "/tmp/b.ini"})), QStringLiteral("/tmp/b.ini"));
    EXPECT_EQ(file(parse({"quorvel-timer", "--keep-reading=rel.ini"})), QDir::current().absoluteFilePath(QStringLiteral("rel.ini")));
    EXPECT_EQ(file(parse({"quorvel-timer", "-platform", "offscreen"})), std::nullopt);
}

// Never a different file: a name that is not UTF-8 is refused.
TEST(CommandLine, AFileNameThatIsNotUtf8IsRefused)
{
    // Three ways to break UTF-8, each with another spelling of the option: FF occurs nowhere in
    // it, C3 must be followed by a continuation byte and "(" is none, and E9 is a lone Latin-1
    // letter. Decoding them loosely would put other characters in the name.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"quorvel-timer", "--keep-reading=/tmp/a\xff.ini"},
          {"quorvel-timer", "--keep-reading", "/tmp/b\xc3(.ini"},
          {"quorvel-timer", "-keep-reading=/tmp/\xe9t\xe9.ini"}}) {
        const auto parsed = parse(words);
        ASSERT_TRUE(std::holds_alternative<int>(parsed)) << words.back();
        EXPECT_EQ(std::get<int>(parsed), 1);
    }
    // The same kind of name in proper UTF-8, where C3 A9 is one letter, passes. So it is the
    // encoding that is refused, not letters outside ASCII.
    const auto parsed = parse({"quorvel-timer", "--keep-reading=/tmp/\xc3\xa9t\xc3\xa9.ini"});
    ASSERT_TRUE(std::holds_alternative<CommandLine::Options>(parsed));
    EXPECT_EQ(std::get<CommandLine::Options>(parsed).keepReading, QStringLiteral("/tmp/\u00e9t\u00e9.ini"));
}

// U+FFFD is what decoders put in place of bytes they cannot read, so a path that holds it may no
// longer name the file that was meant. Load and save both refuse it, and nothing is created in the
// folder.
TEST(StoreName, AStandInForBytesThatAreNotUtf8IsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto\uFFFD.ini"));
    ReadingStore store(path);
    const auto loaded = store.load();
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("U+FFFD"))) << std::get<QString>(loaded).toStdString();
    EXPECT_FALSE(store.keeps());
    EXPECT_FALSE(ReadingStore(path).save({1, 0, 0, 0}).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A word that belongs to no option is an error with exit code 1, not a file name to keep the
// reading in.
TEST(CommandLine, AStrayArgumentEndsTheProgram)
{
    const auto parsed = parse({"quorvel-timer", "stray"});
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    EXPECT_EQ(std::get<int>(parsed), 1);
}

} // namespace
