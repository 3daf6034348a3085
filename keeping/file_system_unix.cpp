// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <pwd.h>
#include <csignal>
#include <unistd.h>

namespace keeping {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString kind(mode_t mode)
{
    if (S_ISDIR(mode))
        //: What a name leads to instead of a file, completing "it is %1, not a file."
        return QCoreApplication::translate("keeping", "a folder");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("keeping", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("keeping", "a block device");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("keeping", "a named pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("keeping", "a socket");
    return QCoreApplication::translate("keeping", "not a regular file");
}

} // namespace

Existing readExisting(const QString& path)
{
    Existing result;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return result;   // absent, or a link to nothing yet
        result.exists = true;
        //: Completes "The reading kept in ... cannot be used: ". %1 is the
        //: system's reason.
        result.refused = QCoreApplication::translate("keeping", "it cannot be read (%1).").arg(systemError(errno));
        return result;
    }
    result.exists = true;
    if (!S_ISREG(st.st_mode)) {
        result.refused = notAFile(path, kind(st.st_mode));
        return result;
    }
    if (static_cast<std::size_t>(st.st_size) > meter::profile::maxFileSize) {
        result.refused = tooLarge(st.st_size);
        return result;
    }
    // Non-blocking, in case it was swapped for a pipe since the look above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        //: Completes "The reading kept in ... cannot be used: ". %1 is the
        //: system's reason.
        result.refused = QCoreApplication::translate("keeping", "it cannot be read (%1).").arg(systemError(errno));
        return result;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.refused = notAFile(path, kind(opened.st_mode));
        return result;
    }
    QByteArray bytes(static_cast<qsizetype>(meter::profile::maxFileSize) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            //: Completes "The reading kept in ... cannot be used: ". %1 is the
            //: system's reason.
            result.refused = QCoreApplication::translate("keeping", "it cannot be read (%1).").arg(systemError(errno));
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (static_cast<std::size_t>(got) > meter::profile::maxFileSize) {
        result.refused = tooLarge(got);
        return result;
    }
    bytes.truncate(got);
    result.bytes = bytes;
    return result;
}

QString asResolved(const QString& path)
{
    return path;
}

QString unfitPlace(const QString&)
{
    return {};
}

QString syncToDisk(QFileDevice& file)
{
    if (::fsync(file.handle()) != 0)
        return systemError(errno);
    return {};
}

QString pidNamespace()
{
    char link[128] = {};
    const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    return n > 0 ? QString::fromLatin1(link, n) : QString();
}

QString homeFolder()
{
    if (const QByteArray home = qgetenv("HOME"); !home.isEmpty())
        return QFile::decodeName(home);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir && found->pw_dir[0] == '/' ? QFile::decodeName(found->pw_dir) : QString();
}

QString nameTooLong(const QString& path)
{
    // The longest name made from the kept file's: QSaveFile's new file
    // (".XXXXXX"); the lock file's (".lock") is shorter.
    constexpr long added = 7;
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    // The nearest folder that exists tells the limit of the file system.
    QString folder = QFileInfo(path).absolutePath();
    long limit = -1;
    for (int depth = 0; depth < 256 && limit < 0; ++depth) {
        errno = 0;
        limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
        if (limit < 0 && errno != ENOENT && errno != ENOTDIR)
            break;
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            break;
        folder = up;
    }
    if (limit < 0)
        limit = NAME_MAX;
    if (name.size() + added <= limit)
        return {};
    const int length = static_cast<int>(name.size());
    //: %1 is the name's length, %2 the longest name the folder takes, %3 and
    //: %4 how much longer the save's names are.
    return QCoreApplication::translate("keeping",
                                       "its name is %1 bytes long, and its folder takes names of at most %2 bytes: a save first writes the new file "
                                       "under the name with %3 more, and the lock file beside it has %4 more.",
                                       nullptr, length)
        .arg(length)
        .arg(limit)
        .arg(added)
        .arg(5);
}

QString syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    int why = 0;
    // Some file systems sync their folders by themselves and refuse the call.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        why = errno;
    ::close(fd);
    return why ? systemError(why) : QString();
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// One locked file: removed while still locked, so that a meter waiting for
// it finds it gone from the path and makes a new one.
struct LockedFile {
    QByteArray name;
    int fd = -1;

    LockedFile() = default;
    LockedFile(QByteArray n, int f) : name(std::move(n)), fd(f) {}
    LockedFile(LockedFile&& other) noexcept : name(std::move(other.name)), fd(std::exchange(other.fd, -1)) {}
    LockedFile& operator=(LockedFile&& other) noexcept
    {
        std::swap(name, other.name);
        std::swap(fd, other.fd);
        return *this;
    }
    ~LockedFile()
    {
        if (fd < 0)
            return;
        struct stat held {};
        struct stat there {};
        if (::fstat(fd, &held) == 0 && ::lstat(name.constData(), &there) == 0 && sameFile(held, there))
            ::unlink(name.constData());
        ::close(fd);
    }
};

class UnixLock : public HeldLock {
public:
    UnixLock(LockedFile beside, LockedFile own) : lockFile(std::move(beside)), privateLock(std::move(own)) {}

private:
    LockedFile lockFile;
    LockedFile privateLock;
};

struct Outcome {
    enum Kind { Held, Busy, Refused, Unwritable, Again } kind = Refused;
    LockedFile file;
    qint64 holder = 0;
    QString refused;
    bool foreign = false;
    bool noLocking = false;
};

Outcome refusal(const QString& why)
{
    Outcome o;
    o.refused = why;
    return o;
}

Outcome lockingRefused(int why)
{
    Outcome o = refusal(QCoreApplication::translate("keeping", "it cannot be locked (%1).").arg(systemError(why)));
    o.noLocking = why == ENOLCK;
    return o;
}

bool writeNote(int fd)
{
    const QByteArray text = lockNoteText();
    return ::ftruncate(fd, 0) == 0
        && ::pwrite(fd, text.constData(), static_cast<std::size_t>(text.size()), 0) == text.size();
}

// Makes the lock file at `name`, locked and holding this meter's note
// before it can be seen: an unnamed file linked in, where the file system
// has them.
Outcome makeLockFile(const QByteArray& name, bool unnamedFirst = true)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    const auto unwritable = [](int why) {
        Outcome o;
        o.kind = Outcome::Unwritable;
        //: Of the lock file; completes "The lock file ... cannot be used: ". %1 is
        //: the system's reason.
        o.refused = QCoreApplication::translate("keeping", "it cannot be made (%1).").arg(systemError(why));
        return o;
    };
    int fd = -1;
#ifdef O_TMPFILE
    if (unnamedFirst) {
        fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return unwritable(errno);
    }
#else
    Q_UNUSED(unnamedFirst);
#endif
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                Outcome o;
                o.kind = Outcome::Again;
                return o;
            }
            return unwritable(errno);
        }
    }
    const auto drop = [&] {
        if (!unnamed)
            ::unlink(name.constData());
        ::close(fd);
    };
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        drop();
        return lockingRefused(why);
    }
    if (!writeNote(fd)) {
        const int why = errno;
        drop();
        return unwritable(why);
    }
    if (unnamed) {
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        if (::linkat(AT_FDCWD, self, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            const int why = errno;
            ::close(fd);
            if (why == EEXIST) {
                Outcome o;
                o.kind = Outcome::Again;
                return o;
            }
            // No /proc to link it in by.
            if (why == ENOENT)
                return makeLockFile(name, false);
            return unwritable(why);
        }
    }
    Outcome o;
    o.kind = Outcome::Held;
    o.file = LockedFile(name, fd);
    return o;
}

bool gone(qint64 process)
{
    return process > 0 && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

void pause()
{
    const timespec wait{0, 5'000'000};
    ::nanosleep(&wait, nullptr);
}

// Locks the lock file at `name`, making it where there is none. Only a file
// of this program's (its note, this user's) is ever locked, written over or
// removed; on a medium that may not be written, one left by an ended meter
// is held as it is.
Outcome lockFile(const QByteArray& name)
{
    // A few tries: the lock file may be let go of, taken over, or still be
    // written by a meter that has just made it.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (attempt > 0)
            pause();
        bool writable = true;
        // Non-blocking and not through a link: whatever stands in its place
        // is refused, never waited for or written through.
        int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM || errno == ETXTBSY)) {
            const int why = errno;
            fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            writable = false;
            if (fd < 0)
                errno = why;
        }
        if (fd < 0) {
            const int why = errno;
            struct stat there {};
            if (::lstat(name.constData(), &there) != 0) {
                if (errno != ENOENT)
                    return refusal(QCoreApplication::translate("keeping", "it cannot be opened (%1).").arg(systemError(why)));
                Outcome made = makeLockFile(name);
                if (made.kind == Outcome::Again)
                    continue;
                return made;
            }
            if (S_ISLNK(there.st_mode))
                return refusal(QCoreApplication::translate("keeping", "it is a symbolic link, not a lock file."));
            if (!S_ISREG(there.st_mode))
                return refusal(QCoreApplication::translate("keeping", "it is %1, not a lock file.").arg(kind(there.st_mode)));
            return refusal(QCoreApplication::translate("keeping", "it cannot be opened (%1).").arg(systemError(why)));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return refusal(QCoreApplication::translate("keeping", "it is %1, not a lock file.").arg(kind(opened.st_mode)));
        }
        const auto foreign = [&](const QString& why) {
            ::close(fd);
            Outcome o = refusal(why);
            o.foreign = true;
            return o;
        };
        if (opened.st_uid != ::geteuid())
            return foreign(QCoreApplication::translate("keeping", "it belongs to another user."));
        QByteArray bytes(1025, Qt::Uninitialized);
        const ssize_t got = ::pread(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0);
        bytes.truncate(got > 0 ? got : 0);
        const std::optional<LockNote> note = readLockNote(bytes);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            ::close(fd);
            if (why != EWOULDBLOCK)
                return lockingRefused(why);
            // Being written by the meter that made it, or taken over from
            // an ended one: asked again in a moment.
            if (!note || gone(shownHolder(*note))) {
                if (attempt + 1 < 40)
                    continue;
                if (!note) {
                    Outcome o = refusal(QCoreApplication::translate("keeping", "it is not a lock file of this program, and something holds a lock on it."));
                    o.foreign = true;
                    return o;
                }
            }
            Outcome o;
            o.kind = Outcome::Busy;
            // Never a process that has ended (a lock held as it was left, on a read-only medium).
            o.holder = note && !gone(shownHolder(*note)) ? shownHolder(*note) : 0;
            return o;
        }
        struct stat there {};
        if (::lstat(name.constData(), &there) != 0 || !sameFile(opened, there)) {
            ::close(fd);
            continue;
        }
        if (!note)
            return foreign(bytes.isEmpty() ? QCoreApplication::translate("keeping", "it is empty, and a lock file of this program never is.")
                                           : QCoreApplication::translate("keeping", "it does not begin as the lock files of this program do."));
        // Left by a meter that ended without letting go (killed, crashed).
        if (writable) {
            // A new one in its place, with this meter's note before it is
            // seen; where the folder may not be written, this one is written over.
            if (::unlink(name.constData()) == 0) {
                Outcome made = makeLockFile(name);
                ::close(fd);
                if (made.kind == Outcome::Again)
                    continue;
                return made;
            }
            [[maybe_unused]] const bool noted = writeNote(fd);
        }
        Outcome o;
        o.kind = Outcome::Held;
        o.file = LockedFile(name, fd);
        return o;
    }
    return refusal(QCoreApplication::translate("keeping", "it was replaced again and again while it was being locked."));
}

// A folder of this user's alone, where no other user can make or hold
// anything: the runtime folder, or one of its own in /tmp.
QByteArray privateFolder()
{
    const auto ownedOnly = [](const QByteArray& path) {
        struct stat st {};
        return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 077) == 0;
    };
    QByteArray base = qgetenv("XDG_RUNTIME_DIR");
    QByteArray folder;
    if (base.startsWith('/') && ownedOnly(base))
        folder = base + "/quorvel-timer";
    else
        folder = "/tmp/quorvel-timer-" + QByteArray::number(::geteuid());
    ::mkdir(folder.constData(), 0700);
    return ownedOnly(folder) ? folder : QByteArray();
}

} // namespace

LockAttempt takeLock(const QString& lockPath, const QString& kept)
{
    LockAttempt result;
    const auto take = [&](Outcome o) -> std::optional<LockedFile> {
        switch (o.kind) {
        case Outcome::Held:
            return std::move(o.file);
        case Outcome::Busy:
            result.busy = true;
            result.holder = o.holder;
            break;
        case Outcome::Unwritable:
            result.unwritable = true;
            [[fallthrough]];
        default:
            result.refused = o.refused;
            result.foreign = o.foreign;
            result.noLocking = o.noLocking;
        }
        return std::nullopt;
    };
    std::optional<LockedFile> beside = take(lockFile(QFile::encodeName(lockPath)));
    if (!beside)
        return result;
    // The lock file beside it may have been removed, or reached by another
    // name (a bind mount, a folder moved and linked back): the file is also
    // locked by what it is, its folder's device and inode and its name, in
    // a place no other user reaches.
    LockedFile own;
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(kept).absolutePath());
    if (const QByteArray place = privateFolder(); !place.isEmpty() && ::stat(folderName.constData(), &folder) == 0) {
        const QByteArray key = QByteArray::number(static_cast<qulonglong>(folder.st_dev), 16) + '-'
            + QByteArray::number(static_cast<qulonglong>(folder.st_ino), 16) + '-'
            + QCryptographicHash::hash(QFile::encodeName(QFileInfo(kept).fileName()), QCryptographicHash::Sha256)
                  .toHex()
                  .left(32);
        Outcome o = lockFile(place + '/' + key + ".lock");
        if (o.kind == Outcome::Busy) {
            // Nothing of this meter's is left behind.
            result.busy = true;
            result.holder = o.holder;
            return result;
        }
        if (o.kind == Outcome::Held)
            own = std::move(o.file);
    }
    result.held = std::make_unique<UnixLock>(std::move(*beside), std::move(own));
    return result;
}

} // namespace keeping
