// SPDX-License-Identifier: GPL-3.0-or-later
// The lock against what only POSIX can set up: another user, other names of
// one folder (bind mounts, a moved folder), other namespaces, read-only
// media and file systems that keep no locks.
#include "child_process.h"
#include "keeping_files.h"
#include "other_user.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <cerrno>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// What flock() gives in this process: the real call, or this error.
std::atomic<int> flockFails{0};

} // namespace

extern "C" int flock(int fd, int operation)
{
    if (const int error = flockFails.load()) {
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

namespace {

using keeping::ReadingStore;

const QString busy = QStringLiteral("is already running and keeping its reading in");

// A folder that another user may enter.
void openToOthers(const QString& folder)
{
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
}

// Names in the abstract socket namespace that process `pid` has bound, as
// anyone can read them in /proc/net/unix.
std::vector<std::string> abstractNamesOf(pid_t pid)
{
    std::set<std::string> sockets;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[128] = {};
        if (::readlink(QFile::encodeName(fds + QLatin1Char('/') + fd).constData(), target, sizeof target - 1) > 0
            && std::string_view(target).starts_with("socket:["))
            sockets.insert(std::string(target + 8, std::string_view(target + 8).find(']')));
    }
    std::vector<std::string> names;
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string num, refs, protocol, flags, type, state, inode, path;
        fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
        if (sockets.count(inode) && path.starts_with('@'))
            names.push_back(path.substr(1));
    }
    return names;
}

// Another user does all it can to keep the owner's meter off the owner's
// file: it takes the names the owner's last meter used and locks every file
// of the folder it can open. The owner's next meter starts all the same, and
// a refusal would name only a meter that really holds the file.
TEST_F(Store, NoOtherUserCanKeepAMeterOffItsFile)
{
    const uid_t other = unusedUid();
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    openToOthers(dir.path());
    put(path, kept120);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    // The owner's last meter, killed: it leaves its lock file behind.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    ChildProcess last([&] {
        ReadingStore store(path);
        const char byte = said(store.lock()).isEmpty() ? 'y' : 'n';
        [[maybe_unused]] const auto n = ::write(ready[1], &byte, 1);
        ::pause();
        return 0;
    });
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    const std::vector<std::string> names = abstractNamesOf(last.pid());
    ::kill(last.pid(), SIGKILL);
    last.wait();

    int hold[2];
    ASSERT_EQ(::pipe(hold), 0);
    ChildProcess hostile([&] {
        ::close(hold[1]);
        if (!becomeUser(other))
            return 1;
        for (const std::string& name : names) {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 1));
            [[maybe_unused]] const int bound = ::bind(
                s, reinterpret_cast<const sockaddr*>(&address),
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
        }
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            const int fd = ::open(QFile::encodeName(dir.filePath(file)).constData(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0)
                ::flock(fd, LOCK_EX | LOCK_NB);
        }
        const char done = 'h';
        [[maybe_unused]] const auto n = ::write(ready[1], &done, 1);
        char end = 0;
        [[maybe_unused]] const auto m = ::read(hold[0], &end, 1);
        return 0;
    });
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'h');
    {
        ReadingStore store(path);
        EXPECT_EQ(said(store.lock()), QString());
        EXPECT_TRUE(std::holds_alternative<meter::Reading>(told(store.load())));
        EXPECT_EQ(said(store.save({121, 0, 0, 0})), QString());
    }
    ::close(hold[1]);
    EXPECT_EQ(hostile.wait().code, 0);
    for (const int fd : {ready[0], ready[1], hold[0]})
        ::close(fd);
}

// Root and a user on one file: whichever starts second is told that the
// other's meter runs, whose it is and its process, not that the lock file
// cannot be opened, nor that it is a stranger's.
TEST_F(Store, AMeterOfAnotherUserIsToldAsSuch)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    const uid_t other = unusedUid();
    openToOthers(dir.path());
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QString kept = shared + QStringLiteral("/r.ini");
    for (const bool rootFirst : {true, false}) {
        int ready[2];
        int hold[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(hold), 0);
        ChildProcess first([&] {
            ::close(hold[1]);
            if (!rootFirst && !becomeUser(other))
                return 1;
            ReadingStore store(kept);
            const char byte = said(store.lock()).isEmpty() ? 'y' : 'n';
            [[maybe_unused]] const auto n = ::write(ready[1], &byte, 1);
            char end = 0;
            [[maybe_unused]] const auto m = ::read(hold[0], &end, 1);
            return 0;
        });
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ASSERT_EQ(byte, 'y');
        const QString owner = rootFirst ? QStringLiteral("root") : QString::number(other);
        const int code = inChild([&] {
            if (rootFirst && !becomeUser(other))
                return 1;
            const QString refused = said(ReadingStore(kept).lock());
            std::fprintf(stderr, "%s\n", qPrintable(refused));
            if (!refused.contains(QStringLiteral("(process %1), run by the user %2, %3").arg(first.pid()).arg(owner, busy)))
                return 2;
            return refused.contains(QStringLiteral("Remove")) || refused.contains(QStringLiteral("belongs")) ? 3 : 0;
        });
        ::close(hold[1]);
        EXPECT_EQ(first.wait().code, 0);
        EXPECT_EQ(code, 0) << (rootFirst ? "the user, root's meter running: " : "root, the user's meter running: ")
                           << "2: not told whose meter runs, 3: told to remove it or that it is a stranger's";
        for (const int fd : {ready[0], ready[1], hold[0]})
            ::close(fd);
    }
}

// Where the folder of this user's alone cannot be had (another user made
// it first in /tmp), the lock file beside the kept one still keeps a second
// meter off; the start says on the standard error what it went without.
TEST_F(Store, ASecondLockLostIsSaid)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    const uid_t other = unusedUid();
    openToOthers(dir.path());
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QString kept = shared + QStringLiteral("/r.ini");
    const int code = inChild([&] {
        // Squatted: another user's folder where this user's goes (in place
        // of one this user's earlier meters made).
        const QByteArray folder = "/tmp/quorvel-timer-" + QByteArray::number(other);
        ::unsetenv("XDG_RUNTIME_DIR");
        QDir(QFile::decodeName(folder)).removeRecursively();
        if (::mkdir(folder.constData(), 0700) != 0 || !becomeUser(other))
            return 1;
        ReadingStore store(kept);
        if (store.lock())
            return 2;
        const QString note = said(store.lockedWithout());
        std::fprintf(stderr, "%s\n", qPrintable(note));
        if (!note.contains(QStringLiteral("could not also lock the file in \"%1\"").arg(QFile::decodeName(folder))))
            return 3;
        return said(ReadingStore(kept).lock()).contains(busy) ? 0 : 4;
    });
    QDir(QStringLiteral("/tmp/quorvel-timer-%1").arg(other)).removeRecursively();
    EXPECT_EQ(code, 0) << "1: set-up, 2: the meter did not start, 3: nothing said, 4: a second meter ran";
}

struct OtherName {
    const char* name;
    bool needsRoot;
    // Gives the kept file's second name; may change the process's mounts.
    std::function<QString(const QString& folder)> make;
};

void PrintTo(const OtherName& c, std::ostream* os) { *os << c.name; }

class OtherNames : public testing::TestWithParam<OtherName> {};

// A second meter that reaches the running one's file by another name, with
// the lock file removed meanwhile, does not start, and leaves nothing
// behind; once the first ends, it may.
TEST_P(OtherNames, FindTheRunningMeter)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("hours"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const int code = inChild([&] {
        if (GetParam().needsRoot
            && (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0))
            return 77;
        const QString path = folder + QStringLiteral("/Velto.ini");
        auto first = std::make_unique<ReadingStore>(path);
        if (!said(first->lock()).isEmpty())
            return 1;
        const QString second = GetParam().make(folder);
        if (second.isEmpty())
            return 2;
        const QString lockFile = QFileInfo(second).absolutePath() + QStringLiteral("/Velto.ini.lock");
        if (!QFile::remove(lockFile))
            return 3;
        const QString held = said(ReadingStore(second).lock());
        if (!held.contains(busy))
            return 4;
        if (QFileInfo::exists(lockFile))
            return 5;
        first.reset();
        return said(ReadingStore(second).lock()).isEmpty() ? 0 : 6;
    });
    if (code == 77)
        GTEST_SKIP() << "needs root and a mount namespace of its own";
    EXPECT_EQ(code, 0) << "2: no second name, 3: no lock file to remove, 4: the second meter ran, "
                          "5: it left a lock file, 6: the file stayed held";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OtherNames,
    testing::Values(
        OtherName{"moved_and_linked_back", false,
                  [](const QString& folder) {
                      const QString moved = folder + QStringLiteral("-moved");
                      return QDir().rename(folder, moved) && QFile::link(moved, folder)
                          ? folder + QStringLiteral("/Velto.ini")
                          : QString();
                  }},
        OtherName{"bind_mount", true,
                  [](const QString& folder) {
                      const QString other = folder + QStringLiteral("-export");
                      return QDir().mkpath(other)
                              && mount(QFile::encodeName(folder).constData(), QFile::encodeName(other).constData(),
                                       nullptr, MS_BIND, nullptr) == 0
                          ? other + QStringLiteral("/Velto.ini")
                          : QString();
                  }},
        OtherName{"another_mount_namespace", true,
                  [](const QString& folder) {
                      return unshare(CLONE_NEWNS) == 0 ? folder + QStringLiteral("/Velto.ini") : QString();
                  }}),
    [](const auto& c) { return std::string(c.param.name); });

// A meter in another PID namespace (a container, a sandbox) is not named
// by its number there, which names some other process here.
TEST_F(Store, AMeterInAnotherPidNamespaceIsNotNamedByItsNumber)
{
    int ready[2];
    int hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    ChildProcess outer([&] {
        if (unshare(CLONE_NEWPID) != 0)
            return 77;
        // The first child in the namespace is its process 1.
        ::close(hold[1]);
        return ChildProcess([&] {
                   ReadingStore store(path);
                   const char byte = said(store.lock()).isEmpty() ? 'y' : 'n';
                   [[maybe_unused]] const auto n = ::write(ready[1], &byte, 1);
                   char end = 0;
                   [[maybe_unused]] const auto m = ::read(hold[0], &end, 1);
                   return 0;
               })
            .wait()
            .code;
    });
    ::close(ready[1]);
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1) {
        ::close(hold[1]);
        ASSERT_EQ(outer.wait().code, 77);
        GTEST_SKIP() << "needs a PID namespace of its own (root)";
    }
    ASSERT_EQ(byte, 'y');
    const QString held = said(ReadingStore(path).lock());
    EXPECT_TRUE(held.contains(QStringLiteral("Another meter %1").arg(busy))) << held;
    ::close(hold[1]);
    EXPECT_EQ(outer.wait().code, 0);
    ::close(ready[0]);
    ::close(hold[0]);
}

// Where the file system keeps no locks (NFS without its lock service), the
// message says so, rather than to remove a file; nothing is left behind.
// flock() says so with ENOLCK, and on some file systems (FUSE ones, some
// network ones) with EOPNOTSUPP or EINVAL.
TEST_F(Store, AFileSystemWithoutLocksIsToldAsSuch)
{
    for (const int error : {ENOLCK, EOPNOTSUPP, EINVAL})
    for (const bool leftBefore : {false, true}) {
        QFile::remove(path + QStringLiteral(".lock"));
        if (leftBefore)
            put(path + QStringLiteral(".lock"), "[Quorvel Timer lock]\nProcess=1\nHost=elsewhere.example\n");
        flockFails = error;
        const QString refused = said(ReadingStore(path).lock());
        flockFails = 0;
        EXPECT_TRUE(refused.contains(QStringLiteral("cannot lock files (%1)").arg(QString::fromLocal8Bit(std::strerror(error)))))
            << refused;
        EXPECT_TRUE(refused.contains(QStringLiteral("This meter does not start"))) << refused;
        EXPECT_FALSE(refused.contains(QStringLiteral("Remove"))) << refused;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  leftBefore ? QStringList{QStringLiteral("Velto.ini.lock")} : QStringList{});
    }
}

// A file of the user's at the lock's path that another program holds a lock
// on (a build tool on its Cargo.lock) is neither waited for nor taken for a
// meter: it is named and left as it is.
TEST_F(Store, AUsersFileLockedByAnotherProgramIsNotTakenForAMeter)
{
    const QString lockPath = path + QStringLiteral(".lock");
    const QByteArray text = "# @generated by Cargo\nversion = 3\n";
    put(lockPath, text);
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const QString refused = said(ReadingStore(path).lock());
    ::close(fd);
    EXPECT_TRUE(refused.contains(QStringLiteral("not one of this program's lock files: it is not a lock file of this "
                                                "program, and something holds a lock on it.")))
        << refused;
    EXPECT_FALSE(refused.contains(busy)) << refused;
    EXPECT_EQ(contents(lockPath), text);
}

struct ReadOnlyPlace {
    const char* name;
    // Makes `folder` read-only for the process, which it may change (its
    // user, its mounts); false where that cannot be done here.
    std::function<bool(const QString& folder)> make;
};

void PrintTo(const ReadOnlyPlace& c, std::ostream* os) { *os << c.name; }

class ReadOnlyPlaces : public testing::TestWithParam<ReadOnlyPlace> {};

// The lock file a killed meter left on a read-only medium does not keep the
// next one from starting: it shows the kept reading and says at the first
// save that it cannot save, as in the same folder without the lock file.
TEST_P(ReadOnlyPlaces, StartWithTheKeptReadingWhateverLockWasLeft)
{
    for (const bool leftLock : {false, true}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        put(path, kept120);
        if (leftLock)
            put(path + QStringLiteral(".lock"), "[Quorvel Timer lock]\nProcess=999999999\n");
        const int code = inChild([&] {
            if (!GetParam().make(dir.path()))
                return 77;
            ReadingStore store(path);
            if (!said(store.lock()).isEmpty())
                return 1;
            const auto loaded = told(store.load());
            if (!std::holds_alternative<meter::Reading>(loaded) || std::get<meter::Reading>(loaded).Hours != 120)
                return 2;
            const QString failure = said(store.save({121, 0, 0, 0}));
            return failure.startsWith(QStringLiteral("The reading cannot be saved to \"%1\"").arg(path)) ? 0 : 3;
        });
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        if (code == 77)
            GTEST_SKIP() << "cannot make the folder read-only here";
        EXPECT_EQ(code, 0) << (leftLock ? "with a lock left: " : "without a lock: ")
                           << "1: refused to start, 2: no reading, 3: the save was not refused";
        EXPECT_EQ(contents(path), kept120);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Media, ReadOnlyPlaces,
    testing::Values(
        ReadOnlyPlace{"read_only_mount",
                      [](const QString& folder) {
                          const QByteArray name = QFile::encodeName(folder);
                          return unshare(CLONE_NEWNS) == 0
                              && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                              && mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0
                              && mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
                      }},
        ReadOnlyPlace{"folder_without_write_permission",
                      [](const QString& folder) {
                          // The user's own files in a folder the user may not write in.
                          const uid_t user = geteuid() == 0 ? unusedUid() : geteuid();
                          for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                              if (::chown(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), user, user) != 0)
                                  return false;
                          return ::chown(QFile::encodeName(folder).constData(), user, user) == 0
                              && ::chmod(QFile::encodeName(folder).constData(), 0555) == 0 && becomeUser(user);
                      }}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
