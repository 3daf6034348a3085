// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

class UnixLock : public HeldLock {
public:
    UnixLock(QByteArray lockName, int lockFd, int nameFd) : name(std::move(lockName)), fd(lockFd), guard(nameFd) {}

    ~UnixLock() override
    {
        // Removed while still locked, so that a meter waiting for this
        // lock finds it gone from the path and makes a new one.
        struct stat held {};
        struct stat there {};
        if (::fstat(fd, &held) == 0 && ::lstat(name.constData(), &there) == 0 && sameFile(held, there))
            ::unlink(name.constData());
        ::close(fd);
        if (guard >= 0)
            ::close(guard);
    }

private:
    QByteArray name;
    int fd;
    int guard;
};

// A name in Linux's abstract socket namespace for the kept file: bound by
// one process at a time, gone with it, and beyond the reach of anything
// done to files. -1 when another process holds it; -2 when the system
// offers none (only the lock file counts then).
int claimName(const QString& kept)
{
#ifdef Q_OS_LINUX
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -2;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = "quorvel-timer-kept:"
        + QCryptographicHash::hash(kept.toUtf8(), QCryptographicHash::Sha256).toHex();
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return fd;
    const int why = errno;
    ::close(fd);
    return why == EADDRINUSE ? -1 : -2;
#else
    Q_UNUSED(kept);
    return -2;
#endif
}

qint64 holderOf(int fd)
{
    char text[64] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    return QByteArray(text, n).split('\n').value(0).trimmed().toLongLong();
}

} // namespace

LockAttempt takeLock(const QString& lockPath, const QString& kept)
{
    LockAttempt result;
    const QByteArray name = QFile::encodeName(lockPath);
    const int guard = claimName(kept);
    if (guard == -1)
        result.busy = true;
    // A few tries: the lock file may be let go of and removed between
    // opening and locking it.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Non-blocking and not through a link: whatever stands in its place
        // is refused, never waited for or written through.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) {
            const int why = errno;
            struct stat there {};
            if (::lstat(name.constData(), &there) != 0) {
                // None there, and none can be made: nor can the file be saved.
                result.unwritable = true;
                //: Of the lock file; completes "The lock file ... cannot be used: ". %1 is
                //: the system's reason.
                result.refused = QCoreApplication::translate("keeping", "it cannot be made (%1).").arg(systemError(why));
            } else if (S_ISLNK(there.st_mode)) {
                result.refused = QCoreApplication::translate("keeping", "it is a symbolic link, not a lock file.");
            } else if (!S_ISREG(there.st_mode)) {
                result.refused = QCoreApplication::translate("keeping", "it is %1, not a lock file.").arg(kind(there.st_mode));
            } else {
                result.refused = QCoreApplication::translate("keeping", "it cannot be opened (%1).").arg(systemError(why));
            }
            break;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            result.refused = QCoreApplication::translate("keeping", "it is %1, not a lock file.").arg(kind(opened.st_mode));
            ::close(fd);
            break;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            if (why == EWOULDBLOCK) {
                result.busy = true;
                result.holder = holderOf(fd);
            } else {
                result.refused = QCoreApplication::translate("keeping", "it cannot be locked (%1).").arg(systemError(why));
            }
            ::close(fd);
            break;
        }
        struct stat there {};
        if (::lstat(name.constData(), &there) != 0 || !sameFile(opened, there)) {
            ::close(fd);
            continue;
        }
        if (result.busy) {
            // Held by name only: the other meter's lock file was removed.
            ::close(fd);
            break;
        }
        // Who holds it, for the message of the next meter; the lock holds
        // without it as well.
        const QByteArray text = QByteArray::number(::getpid()) + '\n';
        [[maybe_unused]] const bool noted = ::ftruncate(fd, 0) == 0
            && ::pwrite(fd, text.constData(), static_cast<std::size_t>(text.size()), 0) == text.size();
        result.held = std::make_unique<UnixLock>(name, fd, guard);
        return result;
    }
    if (guard >= 0)
        ::close(guard);
    if (!result.busy && result.refused.isEmpty())
        result.refused = QCoreApplication::translate("keeping", "it was replaced again and again while it was being locked.");
    return result;
}

} // namespace keeping
