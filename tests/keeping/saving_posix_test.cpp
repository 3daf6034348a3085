// SPDX-License-Identifier: GPL-3.0-or-later
// Saves when the system is short of something: no thread to be had, a
// power loss right after the save, names at the file system's limit.
#include "child_process.h"
#include "keeping/saver.h"
#include "keeping_files.h"
#include "other_user.h"

#include <climits>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// Called with each descriptor fsync() is given in this process.
std::function<void(int)> onSync;

} // namespace

extern "C" int fsync(int fd)
{
    if (onSync)
        onSync(fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using keeping::ReadingStore;

QString pathOf(int fd)
{
    char target[4096] = {};
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target, sizeof target - 1);
    return n > 0 ? QFile::decodeName(QByteArray(target, n)) : QString();
}

// Where the system gives no thread for the saver (a process limit, little
// memory), every save is made all the same: a crash then loses no more
// than a minute either.
TEST(SaverWithoutAThread, SavesAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velto.ini"));
    const uid_t user = geteuid() == 0 ? unusedUid() : geteuid();
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), user, user), 0);
    const int code = inChild([&] {
        // Root is above the limit: another user is not.
        if (!becomeUser(user))
            return 10;
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_NPROC, &none) != 0)
            return 11;
        keeping::Saver saver(std::make_unique<ReadingStore>(path));
        saver.save({1, 2, 3, 4});
        if (!contents(path).contains("Hours= 1\nMinutes= 2\nSeconds= 3\nTenths= 4\n"))
            return 1;
        if (!said(saver.saveNow({5, 0, 0, 0})).isEmpty() || !contents(path).contains("Hours= 5\n"))
            return 2;
        return 0;
    });
    EXPECT_EQ(code, 0) << "1: a save was not made, 2: the save at Exit failed";
}

// A save is on the disk once its rename is: the folder is synced after it,
// so that a power loss cannot bring back the file before it.
TEST_F(Store, TheFolderIsSyncedOnceTheNewFileIsInPlace)
{
    put(path, kept120);
    QList<QByteArray> keptAtFolderSync;
    onSync = [&](int fd) {
        if (pathOf(fd) == dir.path())
            keptAtFolderSync << contents(path);
    };
    const QString failure = said(ReadingStore(path).save({121, 0, 0, 0}));
    onSync = nullptr;
    EXPECT_EQ(failure, QString());
    ASSERT_FALSE(keptAtFolderSync.isEmpty()) << "the folder was never synced";
    EXPECT_TRUE(keptAtFolderSync.last().contains("Hours= 121\n")) << keptAtFolderSync.last().toStdString();
}

// A name the file system takes but a save could not use (it writes the new
// file under the name with a suffix first) is refused at the start, saying
// why, rather than failing at every save; nothing is made for it.
TEST(StoreName, ANameTooLongForASaveIsRefusedAtTheStart)
{
    const long limit = ::pathconf("/tmp", _PC_NAME_MAX);
    ASSERT_GT(limit, 16);
    struct Case {
        long length;
        bool kept;
    };
    for (const Case c : {Case{limit - 7, true}, Case{limit - 6, false}, Case{limit - 4, false}, Case{limit, false}}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(c.length - 4, QLatin1Char('n')) + QStringLiteral(".ini"));
        ReadingStore store(path);
        EXPECT_EQ(said(store.lock()), QString());
        const auto loaded = told(store.load());
        if (c.kept) {
            EXPECT_TRUE(std::holds_alternative<meter::Reading>(loaded)) << c.length;
            EXPECT_EQ(said(store.save({1, 0, 0, 0})), QString()) << c.length;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<QString>(loaded)) << c.length;
        const QString message = std::get<QString>(loaded);
        EXPECT_TRUE(message.contains(QStringLiteral("its name is %1 bytes long, and its folder takes names of at most %2 bytes")
                                         .arg(c.length)
                                         .arg(limit)))
            << message;
        EXPECT_FALSE(store.keeps());
        EXPECT_FALSE(said(store.save({1, 0, 0, 0})).isEmpty());
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.length;
    }
}

// A path longer than the system takes (once a save adds its 7 bytes), or a
// folder on it with a name longer than its file system takes, is refused
// at the start with its length and the limit, not as a lock file that
// "cannot be opened (File name too long)"; nothing is made for it.
TEST(StoreName, APathTooLongIsToldWithItsLengthAndTheLimit)
{
    QTemporaryDir dir;
    const long nameLimit = ::pathconf("/tmp", _PC_NAME_MAX);
    ASSERT_GT(nameLimit, 16);
    // Folders of 200 bytes' names to just past PATH_MAX.
    QString deep = dir.path();
    while (QFile::encodeName(deep).size() + 201 + 12 < PATH_MAX)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    struct Case {
        QString path;
        QString says;
    };
    const QString overlong = deep + QLatin1Char('/') + QString(static_cast<int>(PATH_MAX - QFile::encodeName(deep).size() - 7), QLatin1Char('n'));
    const QString wideFolder = dir.filePath(QString(static_cast<int>(nameLimit) + 1, QLatin1Char('w')) + QStringLiteral("/r.ini"));
    for (const Case& c : {Case{overlong, QStringLiteral("its path is %1 bytes long, and the system takes paths of at most %2 bytes")
                                             .arg(QFile::encodeName(overlong).size())
                                             .arg(PATH_MAX - 1)},
                          Case{wideFolder, QStringLiteral("is %1 bytes long, and the file system takes names of at most %2 bytes")
                                               .arg(nameLimit + 1)
                                               .arg(nameLimit)}}) {
        ReadingStore store(c.path);
        EXPECT_EQ(said(store.lock()), QString());
        const auto loaded = told(store.load());
        ASSERT_TRUE(std::holds_alternative<QString>(loaded));
        EXPECT_TRUE(std::get<QString>(loaded).contains(c.says)) << std::get<QString>(loaded);
        EXPECT_FALSE(store.keeps());
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

} // namespace
