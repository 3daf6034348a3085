// SPDX-License-Identifier: GPL-3.0-or-later
// The kept file on every system: what is read, what is refused, what a save
// leaves, and one meter per file.
#include "failing_writer.h"
#include "keeping/file_system.h"
#include "keeping/saver.h"
#include "keeping_files.h"
#include "new_file.h"
#include "meter/profile.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <functional>
#include <atomic>

using namespace testing_support;

namespace {

TEST_F(Store, NoFileMeansZeroAndWritesNothing)
{
    const auto loaded = told(keeping::ReadingStore(path).load());
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Store, SavesIntoANewFolderAndLoadsBack)
{
    const QString nested = dir.filePath(QStringLiteral("a/b/Velto.ini"));
    keeping::ReadingStore store(nested);
    EXPECT_EQ(said(store.save({3, 4, 5, 6})), QString());
    // A new file gets the system's line ends.
    EXPECT_EQ(contents(nested), asNewFile("[Auto Cycle Time]\nHours= 3\nMinutes= 4\nSeconds= 5\nTenths= 6\n"));
    // One that has line ends keeps them.
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n")}) {
        put(nested, "; mine" + eol);
        EXPECT_EQ(said(keeping::ReadingStore(nested).save({3, 4, 5, 6})), QString());
        EXPECT_EQ(contents(nested), QByteArray("; mine\n[Auto Cycle Time]\nHours= 3\nMinutes= 4\nSeconds= 5\nTenths= 6\n")
                                        .replace("\n", eol));
    }
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Tenths, 6);
}

TEST_F(Store, SaveKeepsTheRestOfTheFile)
{
    put(path, "[Window]\nLeft=10\n\n[Auto Cycle Time]\nDirOrders=C:\\x\nHours= 1\n");
    EXPECT_EQ(said(keeping::ReadingStore(path).save({2, 0, 0, 0})), QString());
    EXPECT_EQ(contents(path),
              "[Window]\nLeft=10\n\n[Auto Cycle Time]\nDirOrders=C:\\x\nHours= 2\nMinutes= 0\nSeconds= 0\nTenths= 0\n");
}

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreNamedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    keeping::ReadingStore store(path);
    QString message;
    ASSERT_NO_FATAL_FAILURE(loadRefused(store, GetParam(), message));
    EXPECT_TRUE(message.contains(QStringLiteral("starts at zero")));
    EXPECT_EQ(contents(path), GetParam().text);
    // What the file held survives the next save.
    const QString aside = path + QStringLiteral(".unusable");
    EXPECT_EQ(QFile::exists(aside), !GetParam().text.isEmpty());
    if (QFile::exists(aside)) {
        EXPECT_TRUE(message.contains(QStringLiteral("copied to \"%1\"").arg(native(aside)))) << message;
        EXPECT_EQ(contents(aside), GetParam().text);
    }
    EXPECT_TRUE(store.keeps());
    EXPECT_EQ(said(store.save({1, 0, 0, 0})), QString());
    if (QFile::exists(aside)) {
        EXPECT_EQ(contents(aside), GetParam().text);
    }
}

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

TEST_P(OtherEncodings, AreNamedAndNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    keeping::ReadingStore store(path);
    QString message;
    ASSERT_NO_FATAL_FAILURE(loadRefused(store, GetParam(), message));
    EXPECT_FALSE(store.keeps());
    const QString fresh = said(keeping::ReadingStore(path).save({1, 0, 0, 0}));
    EXPECT_TRUE(fresh.contains(QStringLiteral("(the file is left as it was found)"))) << fresh;
    EXPECT_EQ(contents(path), GetParam().text);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Velto.ini")});
}

// As Notepad writes "Unicode" and "Unicode big endian".
const QByteArray utf16le = QByteArray("\xFF\xFE") + QByteArray::fromRawData(
    reinterpret_cast<const char*>(u"[Auto Cycle Time]\r\nHours= 120\r\nMinutes= 0\r\nSeconds= 0\r\n"), 2 * 46);

QByteArray swapped(QByteArray text)
{
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OtherEncodings,
    testing::Values(
        BadFile{"utf16_little_endian", utf16le, "it is written in UTF-16 (little-endian)"},
        BadFile{"utf16_big_endian", swapped(utf16le), "it is written in UTF-16 (big-endian)"},
        BadFile{"utf16_without_a_mark", utf16le.mid(2), "it holds NUL bytes"},
        BadFile{"nul_bytes", QByteArray("\x00\xff\xfe[Auto", 7), "it holds NUL bytes"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Store, AUtf8ByteOrderMarkIsReadAndKept)
{
    put(path, "\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 120\r\nMinutes= 1\r\nSeconds= 2\r\n");
    keeping::ReadingStore store(path);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 120);
    EXPECT_EQ(said(store.save({121, 0, 0, 0})), QString());
    EXPECT_EQ(contents(path), "\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 121\r\nMinutes= 0\r\nSeconds= 0\r\nTenths= 0\r\n");
}

TEST_F(Store, UnusableBytesAreCopiedAsideAndNoEarlierCopyIsWrittenOver)
{
    const QByteArray bad = "[Auto Cycle Time]\nHours= 12O4\nMinutes= 1\nSeconds= 1\n";
    put(path + QStringLiteral(".unusable"), "an earlier copy");
    put(path, bad);
    keeping::ReadingStore store(path);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(native(path + QStringLiteral(".unusable-2")))) << std::get<QString>(loaded);
    EXPECT_EQ(contents(path + QStringLiteral(".unusable")), "an earlier copy");
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-2")), bad);

    // Saved over once: the bytes are not copied again.
    EXPECT_EQ(said(store.save({1, 0, 0, 0})), QString());
    EXPECT_EQ(said(store.save({2, 0, 0, 0})), QString());
    EXPECT_EQ(contents(path), "[Auto Cycle Time]\nHours= 2\nMinutes= 0\nSeconds= 0\nTenths= 0\n");
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".unusable-3")));

    // Bytes that appear in it later are copied aside by the next start.
    const QByteArray spoilt = "[Auto Cycle Time]\nHours= 2\nMinutes= sixty\n";
    put(path, spoilt);
    keeping::ReadingStore next(path);
    ASSERT_TRUE(std::holds_alternative<QString>(told(next.load())));
    EXPECT_EQ(said(next.save({3, 0, 0, 0})), QString());
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-3")), spoilt);
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-2")), bad);
}

struct Change {
    const char* name;
    // What another meter or program does to the file at `path` while this
    // meter keeps it.
    std::function<void(const QString& path)> make;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class Changes : public testing::TestWithParam<Change> {};

// A file written by someone else since this meter last read or saved it is
// never saved over: the meter says so once, keeps its reading beside it
// from then on, and leaves what the other wrote as it is.
TEST_P(Changes, AreNeverSavedOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    put(path, kept120);
    keeping::ReadingStore store(path);
    ASSERT_FALSE(store.lock().has_value());
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(store.load()));
    EXPECT_EQ(said(store.save({121, 0, 0, 0})), QString());
    GetParam().make(path);
    const QByteArray theirs = contents(path);
    const QString apart = path + QStringLiteral(".conflict");
    const auto told = store.save({122, 0, 0, 0});
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->kind, keeping::Problem::Kind::ChangedElsewhere) << said(told);
    EXPECT_TRUE(said(told).contains(QStringLiteral("\"%1\" has been written by another meter or program").arg(native(path))))
        << said(told);
    EXPECT_TRUE(said(told).contains(QStringLiteral("keeps its own reading in \"%1\"").arg(native(apart)))) << said(told);
    EXPECT_EQ(contents(path), theirs);
    EXPECT_TRUE(contents(apart).contains("Hours= 122")) << contents(apart).toStdString();
    // From then on, silently, there; the other's file stays theirs.
    EXPECT_EQ(said(store.save({123, 0, 0, 0})), QString());
    EXPECT_TRUE(contents(apart).contains("Hours= 123"));
    EXPECT_EQ(contents(path), theirs);
    EXPECT_TRUE(QFile::exists(apart + QStringLiteral(".lock")));
}

INSTANTIATE_TEST_SUITE_P(
    ByOthers, Changes,
    testing::Values(
        Change{"edited_by_hand", [](const QString& p) { putFile(p, "[Auto Cycle Time]\nHours= 500\nMinutes= 0\n"); }},
        // As long as before, written in place within the same second.
        Change{"same_size_in_place",
               [](const QString& p) {
                   QFile f(p);
                   QByteArray text = contents(p);
                   text.replace("Hours= 121", "Hours= 999");
                   if (f.open(QIODevice::ReadWrite))
                       f.write(text);
               }},
        Change{"saved_by_another_meter", [](const QString& p) { keeping::ReadingStore(p).save({700, 0, 0, 0}); }},
        Change{"spoilt", [](const QString& p) { putFile(p, "[Auto Cycle Time]\nHours= 2\nMinutes= sixty\n"); }}),
    [](const auto& c) { return std::string(c.param.name); });

// A file removed meanwhile holds nothing to lose: the next save makes it anew.
TEST_F(Store, AFileRemovedMeanwhileIsSavedAnew)
{
    put(path, kept120);
    keeping::ReadingStore store(path);
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(store.load()));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(said(store.save({121, 0, 0, 0})), QString());
    EXPECT_TRUE(contents(path).contains("Hours= 121"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".conflict")));
}

// Runs that end before they save over a bad file copy nothing twice.
TEST_F(Store, BytesAlreadyCopiedAsideAreNotCopiedAgain)
{
    const QByteArray bad = "[Auto Cycle Time]\nHours= 12O4\n";
    put(path, bad);
    for (int run = 0; run < 3; ++run) {
        const auto loaded = told(keeping::ReadingStore(path).load());
        ASSERT_TRUE(std::holds_alternative<QString>(loaded));
        EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("copied to \"%1\"").arg(native(path + QStringLiteral(".unusable")))))
            << std::get<QString>(loaded);
    }
    const QByteArray other = "[Auto Cycle Time]\nHours= x\n";
    put(path, other);
    ASSERT_TRUE(std::holds_alternative<QString>(told(keeping::ReadingStore(path).load())));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("Velto.ini"), QStringLiteral("Velto.ini.unusable"), QStringLiteral("Velto.ini.unusable-2")}));
    EXPECT_EQ(contents(path + QStringLiteral(".unusable")), bad);
    EXPECT_EQ(contents(path + QStringLiteral(".unusable-2")), other);
}

TEST_F(Store, AFolderInThePlaceOfTheFile)
{
    ASSERT_TRUE(QDir().mkpath(path));
    const auto loaded = told(keeping::ReadingStore(path).load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("is a folder")));
    EXPECT_FALSE(said(keeping::ReadingStore(path).save({1, 0, 0, 0})).isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A name that ends as a folder's is refused before its folder is made for
// the lock, whether or not that folder is there.
TEST_F(Store, ANameEndingAsAFoldersIsRefusedAndMakesNothing)
{
    const QString there = dir.filePath(QStringLiteral("there"));
    ASSERT_TRUE(QDir().mkpath(there));
    const QString missing = dir.filePath(QStringLiteral("new"));
    QList<std::pair<QString, QString>> names{{missing + QStringLiteral("/"), native(QStringLiteral("/"))},
                                             {missing + QStringLiteral("/deeper/"), native(QStringLiteral("/"))},
                                             {there + QStringLiteral("/"), native(QStringLiteral("/"))},
                                             {missing + QStringLiteral("/."), QStringLiteral(".")},
                                             {missing + QStringLiteral("/.."), QStringLiteral("..")}};
    if (QDir::separator() == QLatin1Char('\\'))
        names.append({{native(missing) + QStringLiteral("\\"), QStringLiteral("\\")},
                      {native(missing) + QStringLiteral("\\ ."), QStringLiteral("\\ .")}});
    for (const auto& [name, end] : names) {
        keeping::ReadingStore store(name);
        EXPECT_EQ(said(store.lock()), QString()) << name.toStdString();
        const auto loaded = told(store.load());
        ASSERT_TRUE(std::holds_alternative<QString>(loaded)) << name.toStdString();
        EXPECT_EQ(std::get<QString>(loaded),
                  QStringLiteral("The reading kept in \"%1\" cannot be used: it ends in \"%2\", so it names a folder, "
                                 "not a file.\n\nThe meter starts at zero and leaves the file as it is: nothing is kept "
                                 "this run.").arg(native(store.path()), end));
        EXPECT_FALSE(store.keeps());
        EXPECT_FALSE(said(keeping::ReadingStore(name).save({1, 0, 0, 0})).isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("there")});
    EXPECT_TRUE(QDir(there).isEmpty());
}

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
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (size <= 2 * qint64{meter::profile::maxFileSize}) {
            QByteArray text = kept120;
            while (text.size() < size)
                text += QByteArray(std::min<qsizetype>(99, size - text.size() - 1), ';') + '\n';
            ASSERT_EQ(text.size(), size);
            f.write(text);
        } else {
            ASSERT_TRUE(f.resize(size));
        }
    }
    keeping::ReadingStore store(path);
    const auto loaded = told(store.load());
    EXPECT_EQ(std::holds_alternative<meter::Reading>(loaded), GetParam().taken);
    EXPECT_EQ(store.keeps(), GetParam().taken);
    if (!GetParam().taken) {
        const QString message = std::get<QString>(loaded);
        EXPECT_TRUE(message.contains(QStringLiteral("is %1 bytes long").arg(size))) << message;
        EXPECT_FALSE(said(keeping::ReadingStore(path).save({1, 0, 0, 0})).isEmpty());
    }
    EXPECT_EQ(QFileInfo(path).size(), size);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Sizes,
    testing::Values(SizeCase{"at_the_limit", qint64{meter::profile::maxFileSize}, true},
                    SizeCase{"one_byte_over", qint64{meter::profile::maxFileSize} + 1, false},
                    SizeCase{"sparse_3_GB", qint64{3} << 30, false}),
    [](const auto& c) { return std::string(c.param.name); });

// A file at the limit that the reading would make longer stays as it is.
TEST_F(Store, ASaveNeverWritesAFileLargerThanALoadTakes)
{
    QByteArray text = kept120;
    while (static_cast<std::size_t>(text.size()) < meter::profile::maxFileSize)
        text += QByteArray(std::min<qsizetype>(99, static_cast<qsizetype>(meter::profile::maxFileSize) - text.size() - 1), ';') + '\n';
    put(path, text);
    keeping::ReadingStore store(path);
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(told(store.load())));
    EXPECT_EQ(said(store.save({121, 0, 0, 0})), QString());   // as long as before
    const QString failure = said(store.save({32767, 59, 59, 9}));
    EXPECT_TRUE(failure.contains(QStringLiteral("it would be %1 bytes long").arg(meter::profile::maxFileSize + 4))) << failure;
    EXPECT_EQ(QFileInfo(path).size(), qint64{meter::profile::maxFileSize});
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(told(keeping::ReadingStore(path).load())));
}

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
    keeping::ReadingStore store(path, writingWith(GetParam().write));
    const QString failure = said(store.save({1, 2, 3, 4}));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The reading cannot be saved"))) << failure;
    expectUntouched(dir, path, kept120);
}

INSTANTIATE_TEST_SUITE_P(
    Seam, FailedWrites,
    testing::Values(
        FailedWrite{"cut_short", [](QIODevice& f, const QByteArray& b) { return f.write(b.left(b.size() / 2)); }},
        FailedWrite{"refused", [](QIODevice&, const QByteArray&) { return qint64{-1}; }},
        FailedWrite{"nothing", [](QIODevice&, const QByteArray&) { return qint64{0}; }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Store, OneMeterAtATimeKeepsAFile)
{
    auto first = std::make_unique<keeping::ReadingStore>(path);
    EXPECT_EQ(said(first->lock()), QString());
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".lock")));
    const QString held = said(keeping::ReadingStore(path).lock());
    EXPECT_TRUE(held.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(native(path))))
        << held;
    EXPECT_TRUE(held.contains(QStringLiteral("(process %1)").arg(QCoreApplication::applicationPid()))) << held;
    first.reset();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
    EXPECT_EQ(said(keeping::ReadingStore(path).lock()), QString());
}

// Removing the lock file (or trying to: Windows refuses while it is open)
// does not let a second meter in.
TEST_F(Store, ALockFileRemovedFromUnderARunningMeterStillHolds)
{
    const QString lockPath = path + QStringLiteral(".lock");
    auto first = std::make_unique<keeping::ReadingStore>(path);
    ASSERT_EQ(said(first->lock()), QString());
    QFile::remove(lockPath);
    const QString held = said(keeping::ReadingStore(path).lock());
    EXPECT_TRUE(held.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(native(path))))
        << held;
    first.reset();
    EXPECT_EQ(said(keeping::ReadingStore(path).lock()), QString());
}

// A lock file left by a meter that ended without letting go is used again,
// whatever its note says (even this process's own number, as Windows hands
// out the numbers of ended processes again at once).
class LeftLocks : public testing::TestWithParam<BadFile> {};

TEST_P(LeftLocks, AreUsedAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    put(path + QStringLiteral(".lock"), GetParam().text);
    keeping::ReadingStore store(path);
    EXPECT_EQ(said(store.lock()), QString());
    EXPECT_FALSE(said(keeping::ReadingStore(path).lock()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Notes, LeftLocks,
    testing::Values(BadFile{"mark_only", "[Quorvel Timer lock]\n", ""},
                    BadFile{"this_process",
                            "[Quorvel Timer lock]\nProcess=" + QByteArray::number(QCoreApplication::applicationPid()) + "\n", ""},
                    BadFile{"another_host", "[Quorvel Timer lock]\r\nProcess=1\r\nHost=elsewhere.example\r\n", ""},
                    BadFile{"unknown_keys", "[Quorvel Timer lock]\nProcess=zz\nColour=blue\n\xff\xfe\n", ""}),
    [](const auto& c) { return std::string(c.param.name); });

// A file of the user's where the lock file goes (Cargo.lock beside Cargo) is
// never taken for a lock: the meter does not start, naming it, and leaves it
// as it is, also when the store ends.
class UsersFilesAtTheLock : public testing::TestWithParam<BadFile> {};

TEST_P(UsersFilesAtTheLock, AreLeftAsTheyAre)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cargo"));
    const QString lockPath = path + QStringLiteral(".lock");
    put(lockPath, GetParam().text);
    {
        keeping::ReadingStore store(path);
        const QString refused = said(store.lock());
        EXPECT_TRUE(refused.contains(QStringLiteral("\"%1\" is where the lock file").arg(native(lockPath)))) << refused;
        EXPECT_TRUE(refused.contains(QStringLiteral("not one of this program's lock files: %1").arg(QString::fromUtf8(GetParam().says))))
            << refused;
        EXPECT_TRUE(refused.contains(QStringLiteral("This meter does not start"))) << refused;
        EXPECT_EQ(contents(lockPath), GetParam().text);
    }
    EXPECT_EQ(contents(lockPath), GetParam().text);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Cargo.lock")});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UsersFilesAtTheLock,
    testing::Values(BadFile{"cargo_lock", "# This file is automatically @generated by Cargo.\nversion = 3\n",
                            "it does not begin as the lock files of this program do."},
                    BadFile{"bare_number", "4242\n", "it does not begin as the lock files of this program do."},
                    BadFile{"mark_later", "\n[Quorvel Timer lock]\n", "it does not begin as the lock files of this program do."},
                    BadFile{"empty", "", "it is empty, and a lock file of this program never is."},
                    BadFile{"binary", QByteArray("\xff\xfe\x00\x01", 4), "it does not begin as the lock files of this program do."}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(Store, AFolderInThePlaceOfTheLockIsRefusedByName)
{
    const QString lockPath = path + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkpath(lockPath));
    const QString refused = said(keeping::ReadingStore(path).lock());
    EXPECT_TRUE(refused.contains(QStringLiteral("The lock file \"%1\"").arg(native(lockPath)))) << refused;
    // Said as it is, not as the system's "Access denied".
    EXPECT_TRUE(refused.contains(QStringLiteral("it is a folder, not a lock file"))) << refused;
    EXPECT_TRUE(refused.contains(QStringLiteral("Remove what is in its place"))) << refused;
    EXPECT_TRUE(QFileInfo(lockPath).isDir());
}

// A kept file named as a lock file, maybe another meter's, is never read
// as a reading, copied aside or written into.
TEST_F(Store, AFileNamedAsALockIsRefused)
{
    keeping::ReadingStore other(path);
    ASSERT_EQ(said(other.lock()), QString());
    const QString lockPath = path + QStringLiteral(".lock");
    const QByteArray lock = contents(lockPath);
    keeping::ReadingStore store(lockPath);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("its name ends in \".lock\""))) << std::get<QString>(loaded);
    EXPECT_FALSE(store.keeps());
    EXPECT_FALSE(said(keeping::ReadingStore(lockPath).save({1, 0, 0, 0})).isEmpty());
    EXPECT_EQ(contents(lockPath), lock);
    EXPECT_FALSE(QFile::exists(lockPath + QStringLiteral(".unusable")));
}

#ifdef Q_OS_WIN
// A read-only file: told in the program's words, with the path as given
// (backslashes), not as Qt's "Existing file C:/... is not writable".
TEST_F(Store, AReadOnlyFileIsToldInTheProgramsWords)
{
    put(path, kept120);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const QString failure = said(keeping::ReadingStore(path).save({2, 0, 0, 0}));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(failure, QStringLiteral("The reading cannot be saved to \"%1\" (the file is read-only, or another user's, so it "
                                      "may not be written over).").arg(native(path)));
    EXPECT_EQ(contents(path), kept120);
}

// Device names, streams, names Windows allows no file and unreachable
// shares are refused at the start, as devices are elsewhere; no lock is
// taken and no folder made for them (tests/keeping/windows_names_test.cpp
// has the names).
TEST(StorePlace, NamesOfNoFileAndUnreachableSharesAreRefused)
{
    QTemporaryDir dir;
    const QString local = QDir::toNativeSeparators(dir.path()) + QLatin1Char('\\');
    for (const auto& [path, says] :
         {std::pair{QStringLiteral("NUL"), "for the device NUL"}, {local + QStringLiteral("con"), "for the device CON"},
          {local + QStringLiteral("COM1"), "for the device COM1"}, {local + QStringLiteral("aux.ini"), "for the device AUX"},
          {local + QStringLiteral("Nul .txt"), "for the device NUL"},
          {QStringLiteral("NUL:"), "for the device NUL"}, {local + QStringLiteral("NUL:"), "for the device NUL"},
          {local + QStringLiteral("new\\COM1:"), "for the device COM1"},
          {local + QStringLiteral("x.ini:stream"), "names the stream \"stream\" inside the file \"x.ini\", not a file"},
          {local + QStringLiteral("new\\x.ini:stream"), "names the stream \"stream\" inside the file \"x.ini\""},
          {local + QStringLiteral("a?b.ini"), "its path holds \"?\", which Windows does not allow in the name of a file"},
          {local + QStringLiteral("new\\a*b.ini"), "its path holds \"*\", which Windows does not allow"},
          {local + QStringLiteral("a\tb.ini"), "the control character U+0009, which Windows does not allow"},
          {QStringLiteral("\\\\quorvel-nowhere.invalid\\share\\Velto.ini"), "cannot be reached"}}) {
        keeping::ReadingStore store(path);
        EXPECT_EQ(said(store.lock()), QString()) << path.toStdString();
        const auto loaded = told(store.load());
        ASSERT_TRUE(std::holds_alternative<QString>(loaded)) << path.toStdString();
        EXPECT_TRUE(std::get<QString>(loaded).contains(QString::fromUtf8(says))) << std::get<QString>(loaded);
        EXPECT_FALSE(store.keeps());
        EXPECT_FALSE(said(keeping::ReadingStore(path).save({1, 0, 0, 0})).isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// "r.ini." and "r.ini " are "r.ini" to Windows: one file, one meter.
TEST_F(Store, NamesAreTheFilesWindowsMeans)
{
    keeping::ReadingStore first(path);
    ASSERT_EQ(said(first.lock()), QString());
    for (const QString& alias : {path + QStringLiteral("."), path + QStringLiteral(" "), path + QStringLiteral(". .")}) {
        keeping::ReadingStore other(alias);
        EXPECT_EQ(other.path(), path);
        EXPECT_FALSE(said(other.lock()).isEmpty()) << alias.toStdString();
    }
    EXPECT_EQ(said(first.save({1, 0, 0, 0})), QString());
    const auto loaded = told(keeping::ReadingStore(path + QStringLiteral(" ")).load());
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("Velto.ini"), QStringLiteral("Velto.ini.lock")}));
}

// Beyond MAX_PATH, Windows without its long-path setting opens a file by the
// \\?\ form of its name only. Wine opens either, so the form is checked.
TEST(LockName, IsTheLongFormOfTheAbsolutePath)
{
    const QString deep = QStringLiteral("C:\\") + QStringList(12, QString(24, QLatin1Char('d'))).join(QLatin1Char('\\'))
        + QStringLiteral("\\Velto.ini.lock");
    const QString share = QStringLiteral("\\\\?\\UNC\\server\\share\\Velto.ini.lock");
    for (const auto& [path, form] :
         {std::pair{QStringLiteral("C:/Data/Velto.ini.lock"), QStringLiteral("\\\\?\\C:\\Data\\Velto.ini.lock")},
          {QStringLiteral("C:\\Data\\.\\old\\..\\Velto.ini.lock"), QStringLiteral("\\\\?\\C:\\Data\\Velto.ini.lock")},
          {QStringLiteral("\\\\server\\share\\Velto.ini.lock"), share},
          {QStringLiteral("//server/share/Velto.ini.lock"), share},
          {QStringLiteral("Velto.ini.lock"),
           QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("Velto.ini.lock")))},
          {deep, QStringLiteral("\\\\?\\") + deep}})
        EXPECT_EQ(QString::fromStdWString(keeping::longPathForm(path)), form) << path.toStdString();
}
#endif

TEST(StoreName, AStandInForBytesThatAreNotUtf8IsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto\uFFFD.ini"));
    keeping::ReadingStore store(path);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("U+FFFD"))) << std::get<QString>(loaded);
    EXPECT_FALSE(store.keeps());
    EXPECT_FALSE(said(keeping::ReadingStore(path).save({1, 0, 0, 0})).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A disk that takes its time: every save waits in front of the rename until
// the test lets it go, and tells which thread it ran on.
struct HeldDisk {
    QSemaphore entered;
    QSemaphore release;
    std::atomic<int> saves = 0;
    std::atomic<bool> onCallersThread = false;

    std::unique_ptr<keeping::Writer> writer()
    {
        QThread* caller = QThread::currentThread();
        return beforeCommitting([this, caller] {
            onCallersThread = onCallersThread || QThread::currentThread() == caller;
            ++saves;
            entered.release();
            release.acquire();
        });
    }
};

// Saving returns at once, one save at a time, and the newest reading is
// what the file holds in the end; the last save waits for the one in flight.
TEST_F(Store, SavesRunOneAtATimeApartFromTheCallerAndInOrder)
{
    HeldDisk disk;
    auto saver = std::make_unique<keeping::Saver>(std::make_unique<keeping::ReadingStore>(path, disk.writer()));
    std::atomic<int> failures = 0;
    QObject::connect(saver.get(), &keeping::Saver::failed, [&] { ++failures; });
    saver->save({1, 0, 0, 0});
    ASSERT_TRUE(disk.entered.tryAcquire(1, 30'000)) << "the save never started";
    // Asked for while the first is held: only the newest is written after it.
    for (std::int16_t h = 2; h <= 4; ++h)
        saver->save({h, 0, 0, 0});
    EXPECT_FALSE(disk.onCallersThread);
    EXPECT_EQ(disk.saves, 1);
    disk.release.release(1);
    ASSERT_TRUE(disk.entered.tryAcquire(1, 30'000));
    EXPECT_EQ(contents(path), asNewFile("[Auto Cycle Time]\nHours= 1\nMinutes= 0\nSeconds= 0\nTenths= 0\n"));
    // The last one waits for the one in flight, and lands after it.
    disk.release.release(2);
    EXPECT_EQ(said(saver->saveNow({5, 0, 0, 0})), QString());
    EXPECT_EQ(contents(path), asNewFile("[Auto Cycle Time]\nHours= 5\nMinutes= 0\nSeconds= 0\nTenths= 0\n"));
    EXPECT_EQ(disk.saves, 3);
    saver.reset();
    EXPECT_EQ(failures, 0);
}

// Going away, it writes what was asked for first; a failure is told.
TEST_F(Store, ASaverWritesWhatWasAskedForBeforeItGoes)
{
    std::atomic<int> failures = 0;
    {
        keeping::Saver saver(std::make_unique<keeping::ReadingStore>(path));
        saver.save({7, 1, 2, 3});
    }
    EXPECT_EQ(contents(path), asNewFile("[Auto Cycle Time]\nHours= 7\nMinutes= 1\nSeconds= 2\nTenths= 3\n"));
    {
        keeping::Saver saver(std::make_unique<keeping::ReadingStore>(path, writingWith([](QIODevice&, const QByteArray&) {
                                 return qint64{-1};
                             })));
        QObject::connect(&saver, &keeping::Saver::failed, [&](const keeping::Problem& problem) {
            const QString why = said(problem);
            EXPECT_TRUE(why.startsWith(QStringLiteral("The reading cannot be saved"))) << why;
            ++failures;
        });
        saver.save({8, 0, 0, 0});
    }
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(contents(path), asNewFile("[Auto Cycle Time]\nHours= 7\nMinutes= 1\nSeconds= 2\nTenths= 3\n"));
}

} // namespace
