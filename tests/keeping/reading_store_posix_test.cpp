// SPDX-License-Identifier: GPL-3.0-or-later
// The kept file where only POSIX can set the scene: special files, links,
// permissions, processes that die half-way, resource limits and a full disk.
#include "child_process.h"
#include "failing_writer.h"
#include "keeping/file_system.h"
#include "keeping_files.h"
#include "meter/profile.h"
#include "other_user.h"

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

struct SpecialFile {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make;   // gives the path to keep the reading in
    const char* says;
    bool writable;   // safe to let a save try: never a device of the system
};

void PrintTo(const SpecialFile& c, std::ostream* os) { *os << c.name; }

class SpecialFiles : public testing::TestWithParam<SpecialFile> {};

QString fifo(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pipe"));
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

QString linkTo(const QTemporaryDir& dir, const QString& target)
{
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    return QFile::link(target, path) ? path : QString();
}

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
    keeping::ReadingStore store(path);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    const QString message = std::get<QString>(loaded);
    EXPECT_TRUE(message.contains(QStringLiteral("\"%1\"").arg(path))) << message;
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().says))) << message;
    EXPECT_FALSE(store.keeps());
    if (!GetParam().writable)
        return;
    EXPECT_FALSE(said(store.save({1, 0, 0, 0})).isEmpty());
    const QString fresh = said(keeping::ReadingStore(path).save({1, 0, 0, 0}));
    EXPECT_TRUE(fresh.startsWith(QStringLiteral("The reading cannot be saved"))) << fresh;
    EXPECT_TRUE(isFifo(dir.filePath(QStringLiteral("pipe"))));
}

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

// Run as another user where the tests run as root, who may read anything.
TEST_F(Store, AFileThatMayNotBeRead)
{
    put(path, "[Auto Cycle Time]\nHours= 1\nMinutes= 1\nSeconds= 1\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const int code = inChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        const auto loaded = told(keeping::ReadingStore(path).load());
        const bool refused = std::holds_alternative<QString>(loaded)
            && std::get<QString>(loaded).contains(QStringLiteral("cannot be read"));
        const bool saveRefused = !said(keeping::ReadingStore(path).save({2, 0, 0, 0})).isEmpty();
        return refused && saveRefused ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(contents(path), "[Auto Cycle Time]\nHours= 1\nMinutes= 1\nSeconds= 1\n");
}

// A file the user may not write (root's, after a save as root): told in the
// program's words, not Qt's, with the path as given.
TEST_F(Store, AFileThatMayNotBeWrittenIsToldSo)
{
    put(path, kept120);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const int code = inChild([&] {
        // Root's file for another user; the user's own made read-only otherwise.
        if (geteuid() == 0 ? setgid(65534) != 0 || setuid(65534) != 0 : ::chmod(QFile::encodeName(path).constData(), 0444) != 0)
            return 3;
        const QString failure = said(keeping::ReadingStore(path).save({2, 0, 0, 0}));
        return failure == QStringLiteral("The reading cannot be saved to \"%1\" (the file is read-only, or another user's, so "
                                         "it may not be written over).").arg(path) ? 0 : 1;
    });
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(code, 0) << "1: not told in the program's words";
    EXPECT_EQ(contents(path), kept120);
}

// A save as root leaves a user's file the user's, so that the user's own
// meter may save into it again.
TEST_F(Store, ASaveAsRootLeavesTheFileItsOwners)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root";
    const uid_t user = unusedUid();
    put(path, kept120);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, user), 0);
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), user, user), 0);
    {
        keeping::ReadingStore store(path);
        ASSERT_EQ(said(store.lock()), QString());
        ASSERT_TRUE(std::holds_alternative<meter::Reading>(told(store.load())));
        ASSERT_EQ(said(store.save({121, 0, 0, 0})), QString());
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, user);
    EXPECT_EQ(st.st_gid, user);
    const int code = inChild([&] {
        if (!becomeUser(user))
            return 3;
        keeping::ReadingStore store(path);
        if (store.lock() || !std::holds_alternative<meter::Reading>(told(store.load())))
            return 1;
        return said(store.save({122, 0, 0, 0})).isEmpty() ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: the user's meter did not start, 2: its save failed";
    EXPECT_TRUE(contents(path).contains("Hours= 122\n"));
}

// In a folder every user may write in and sticky (as /tmp), a symbolic link
// of another user's, at the kept file's name or on the way to it, is not
// followed, whatever fs.protected_symlinks says: it may lead to a file of
// the user's own. Nothing is written where it leads, nor a lock file made.
TEST_F(Store, AnotherUsersLinkInAStickyFolderIsNotFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    const uid_t other = unusedUid();
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    const QString own = dir.filePath(QStringLiteral("own"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    put(notes, "my notes\n");
    const int made = inChild([&] {
        return becomeUser(other) && QFile::link(notes, shared + QStringLiteral("/r.ini"))
                && QFile::link(own, shared + QStringLiteral("/there"))
            ? 0
            : 1;
    });
    ASSERT_EQ(made, 0);
    struct Case {
        QString kept;
        QString link;
    };
    for (const Case& c : {Case{shared + QStringLiteral("/r.ini"), shared + QStringLiteral("/r.ini")},
                          Case{shared + QStringLiteral("/there/r.ini"), shared + QStringLiteral("/there")}}) {
        keeping::ReadingStore store(c.kept);
        EXPECT_EQ(said(store.lock()), QString());
        const auto loaded = told(store.load());
        ASSERT_TRUE(std::holds_alternative<QString>(loaded)) << c.kept;
        EXPECT_TRUE(std::get<QString>(loaded).contains(
            QStringLiteral("\"%1\" is a symbolic link of the user %2 in a folder that every user may write in").arg(c.link).arg(other)))
            << std::get<QString>(loaded);
        EXPECT_FALSE(store.keeps());
        EXPECT_FALSE(said(store.save({1, 0, 0, 0})).isEmpty());
    }
    EXPECT_EQ(contents(notes), "my notes\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
    EXPECT_TRUE(QDir(own).isEmpty());
    // The user's own link there is the user's to follow.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("mine.ini")), shared + QStringLiteral("/mine.ini")));
    keeping::ReadingStore mine(shared + QStringLiteral("/mine.ini"));
    EXPECT_EQ(said(mine.lock()), QString());
    EXPECT_TRUE(std::holds_alternative<meter::Reading>(told(mine.load())));
    EXPECT_EQ(said(mine.save({1, 0, 0, 0})), QString());
    EXPECT_TRUE(contents(dir.filePath(QStringLiteral("mine.ini"))).contains("Hours= 1\n"));
}

// A writable file in a folder that is not: the folder is named as the cause.
TEST_F(Store, AFolderThatMayNotBeWrittenInIsNamed)
{
    put(path, kept120);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const int code = inChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        const QString failure = said(keeping::ReadingStore(path).save({2, 0, 0, 0}));
        return failure.contains(QStringLiteral("its folder \"%1\" may not be written in").arg(dir.path())) ? 0 : 1;
    });
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contents(path), kept120);
}

TEST_F(Store, ASaveCutShortBeforeTheRenameLeavesTheOldFile)
{
    const QByteArray old = "[Auto Cycle Time]\nHours= 7\nMinutes= 0\nSeconds= 0\nTenths= 0\n";
    put(path, old);
    ChildProcess child([&] {
        said(keeping::ReadingStore(path, beforeCommitting([] { std::raise(SIGKILL); })).save({9, 9, 9, 9}));
        return 0;
    });
    ASSERT_TRUE(child.started());
    const Ending end = child.wait();
    ASSERT_TRUE(end.signalled);
    EXPECT_EQ(contents(path), old);
    const auto loaded = told(keeping::ReadingStore(path).load());
    ASSERT_TRUE(std::holds_alternative<meter::Reading>(loaded));
    EXPECT_EQ(std::get<meter::Reading>(loaded).Hours, 7);
}

// The file system refuses the bytes only when the buffered write is flushed.
TEST_F(Store, AFileSizeLimitHitWhileFlushingLeavesTheOldFile)
{
    put(path, kept120);
    const int code = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 77;
        return said(keeping::ReadingStore(path).save({1, 2, 3, 4})).isEmpty() ? 1 : 0;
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
    if (!QDir().mkpath(mountPoint))
        return 12;
    return inChild([&]() -> int {
        if (unshare(CLONE_NEWNS) != 0
            || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
            return 77;
        const QString file = mountPoint + QStringLiteral("/Velto.ini");
        {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(kept) != kept.size() || !f.flush())
                return 10;
        }
        QFile filler(mountPoint + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return 11;
        const QByteArray block(4096, 'x');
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
    const int code = onAFullDisk(mountPoint, kept120, [&](const QString& kept) {
        const QString failure = said(keeping::ReadingStore(kept).save({1, 2, 3, 4}));
        if (failure.isEmpty())
            return 1;
        if (contents(kept) != kept120)
            return 2;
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
        keeping::ReadingStore store(kept);
        const auto loaded = told(store.load());
        if (!std::holds_alternative<QString>(loaded)
            || !std::get<QString>(loaded).contains(QStringLiteral("could not be copied aside")))
            return 1;
        if (store.keeps() || said(store.save({1, 0, 0, 0})).isEmpty())
            return 2;
        // A store that did not load first refuses as well.
        if (said(keeping::ReadingStore(kept).save({1, 0, 0, 0})).isEmpty())
            return 3;
        if (contents(kept) != bad)
            return 4;
        return QDir(QFileInfo(kept).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name) == QStringList({QStringLiteral("Velto.ini"), QStringLiteral("filler")}) ? 0 : 5;
    });
    if (code == 77)
        GTEST_SKIP() << skipFullDisk;
    EXPECT_EQ(code, 0) << "1: no message, 2: the store kept writing, 3: save without load wrote, 4: the file changed, 5: other files were left";
}

TEST_F(Store, OneMeterAtATimeKeepsAFileByAnyLink)
{
    keeping::ReadingStore first(path);
    EXPECT_EQ(said(first.lock()), QString());
    const QString alias = dir.filePath(QStringLiteral("alias.ini"));
    ASSERT_TRUE(QFile::link(path, alias));
    put(path, kept120);   // a link leads to the same file once it exists
    const QString held = said(keeping::ReadingStore(alias).lock());
    EXPECT_TRUE(held.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(alias))) << held;
}

// A meter that was killed leaves its lock file behind; the next one takes it over.
TEST_F(Store, ALockLeftByAKilledMeterIsTakenOver)
{
    ChildProcess child([&] {
        keeping::ReadingStore store(path);
        if (said(store.lock()).isEmpty())
            std::raise(SIGKILL);
        return 1;
    });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.wait().signalled);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral(".lock")));
    keeping::ReadingStore store(path);
    EXPECT_EQ(said(store.lock()), QString());
    EXPECT_FALSE(said(keeping::ReadingStore(path).lock()).isEmpty());
}

// A link to a name that is not UTF-8 is refused as such a name is: read,
// it would be saved into a third file named with U+FFFD.
TEST_F(Store, ALinkToANameThatIsNotUtf8IsRefused)
{
    const QByteArray real = QFile::encodeName(dir.path()) + "/st\xe4nde.ini";
    {
        QFile f;
        const int fd = ::open(real.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write(kept120);
    }
    ASSERT_EQ(::symlink(real.constData(), QFile::encodeName(path).constData()), 0);
    keeping::ReadingStore store(path);
    const auto loaded = told(store.load());
    ASSERT_TRUE(std::holds_alternative<QString>(loaded));
    EXPECT_TRUE(std::get<QString>(loaded).contains(QStringLiteral("whose name holds U+FFFD"))) << std::get<QString>(loaded);
    EXPECT_FALSE(store.keeps());
    EXPECT_FALSE(said(keeping::ReadingStore(path).save({1, 0, 0, 0})).isEmpty());
    EXPECT_NE(::access((QFile::encodeName(dir.path()) + "/st\xef\xbf\xbdnde.ini").constData(), F_OK), 0);
    QFile f;
    const int fd = ::open(real.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(f.readAll(), kept120);
}

// The base-directory rules say a relative XDG_DATA_HOME is to be ignored.
TEST(StoreDefault, ARelativeDataHomeIsIgnored)
{
    const int code = inChild([] {
        ::setenv("XDG_DATA_HOME", "relative/share", 1);
        const QString path = keeping::ReadingStore::defaultPath();
        if (!QDir::isAbsolutePath(path) || path.contains(QStringLiteral("relative")))
            return 1;
        return path.startsWith(QDir::homePath() + QStringLiteral("/.local/share/")) ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: follows the current folder, 2: not below ~/.local/share";
}

// A relative HOME would follow the current folder: it is taken as unset,
// as the base-directory rules take their own relative variables.
TEST(StoreDefault, ARelativeHomeIsTakenAsUnset)
{
    const int code = inChild([] {
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", "relative-home", 1);
        const QString path = keeping::ReadingStore::defaultPath();
        if (!QDir::isAbsolutePath(path) || path.contains(QStringLiteral("relative-home")))
            return 1;
        const QString home = keeping::homeFolder();
        return QDir::isAbsolutePath(home) && !home.contains(QStringLiteral("relative-home")) ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: the default file follows the current folder, 2: so does ~";
}

struct BadLock {
    const char* name;
    std::function<bool(const QString&)> make;   // puts it at the lock file's path
    const char* says;
    bool asAnotherUser = false;   // for whom it is unreadable, where the tests run as root
};

void PrintTo(const BadLock& c, std::ostream* os) { *os << c.name; }

class BadLocks : public testing::TestWithParam<BadLock> {};

// Whatever stands where the lock file goes is refused by name, at once (a
// hang here is the fault), and left as it is; the refusal says what to do.
TEST_P(BadLocks, AreRefusedByNameAndLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    const QString lockPath = path + QStringLiteral(".lock");
    ASSERT_TRUE(GetParam().make(lockPath));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockPath).constData(), &before), 0);
    const int code = inChild([&] {
        if (GetParam().asAnotherUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        const QString refused = said(keeping::ReadingStore(path).lock());
        if (!refused.contains(QStringLiteral("The lock file \"%1\"").arg(lockPath)))
            return 1;
        if (!refused.contains(QString::fromUtf8(GetParam().says)) || !refused.contains(QStringLiteral("does not start")))
            return 2;
        return 0;
    });
    EXPECT_EQ(code, 0) << "1: the lock file is not named, 2: not what it is or what to do";
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockPath).constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("elsewhere"))));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadLocks,
    testing::Values(
        BadLock{"fifo", [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0666) == 0; },
                "it is a named pipe (FIFO), not a lock file"},
        BadLock{"dangling_link",
                [](const QString& p) { return QFile::link(QFileInfo(p).absolutePath() + QStringLiteral("/elsewhere"), p); },
                "it is a symbolic link, not a lock file"},
        BadLock{"unreadable",
                [](const QString& p) {
                    // The user's own: another user's is told as such (lock_posix_test).
                    QFile f(p);
                    return f.open(QIODevice::WriteOnly) && f.setPermissions(QFileDevice::Permissions())
                        && (geteuid() != 0 || ::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0);
                },
                "it cannot be opened (Permission denied)", true}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(StoreFailure, AnUnwritablePlaceIsReportedWithItsPath)
{
    const QString path = QStringLiteral("/proc/quorvel-timer-test/Velto.ini");
    const QString failure = said(keeping::ReadingStore(path).save({1, 0, 0, 0}));
    EXPECT_TRUE(failure.contains(path)) << failure;
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The reading cannot be saved"))) << failure;
}

} // namespace
