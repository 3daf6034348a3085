// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/lock.h"

#include "keeping/file_system.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keeping {

QString pidNamespace()
{
    char link[128] = {};
    const ssize_t n = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    return n > 0 ? QString::fromLatin1(link, n) : QString();
}

namespace {

// The fields of /proc/PID/stat after the process's name, which may hold
// blanks and parentheses itself.
QList<QByteArray> statFields(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end < 0 ? QList<QByteArray>() : text.mid(end + 2).split(' ');
}

} // namespace

bool processRuns(qint64 process)
{
    if (process <= 0 || (::kill(static_cast<pid_t>(process), 0) != 0 && errno != EPERM))
        return false;
    const QList<QByteArray> fields = statFields(process);
    return fields.isEmpty() || (fields.first() != "Z" && fields.first() != "X");
}

QString processStart(qint64 process)
{
    // The start time, in clock ticks after boot, is the 22nd field; the state the 3rd.
    const QList<QByteArray> fields = statFields(process);
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (fields.size() < 20 || !boot.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(boot.readAll().trimmed() + '/' + fields[19]);
}

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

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
    QString otherUser;   // Busy: the meter's user, where not this one
    Problem refused;
};

QString userName(uid_t user)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name
        && found->pw_name[0] != '\0')
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(user);
}

// The process that holds a flock() on the file `st` is, as the kernel lists
// the locks for anyone to read; nothing where none does, or where no list
// can be read. Gives 0 for a holder whose number means nothing here.
std::optional<qint64> flockHolder(const struct stat& st)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray file = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF"; a waiter's line has "->" after its number.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file)
            return std::max<qint64>(fields[4].toLongLong(), 0);
    }
    return std::nullopt;
}

Outcome refusal(Problem::Kind kind, int why = 0)
{
    Outcome o;
    o.refused.kind = kind;
    if (why)
        o.refused.reason = systemError(why);
    return o;
}

Outcome lockingRefused(int why)
{
    // Some file systems (FUSE and network ones) say it with EOPNOTSUPP or EINVAL.
    const bool noLocks = why == ENOLCK || why == EOPNOTSUPP || why == EINVAL;
    return refusal(noLocks ? Problem::Kind::NoLocking : Problem::Kind::LockCannotLock, why);
}

Outcome notALockFile(unsigned int mode)
{
    Outcome o = refusal(Problem::Kind::LockNotAFile);
    o.refused.type = fileType(mode);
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
        Outcome o = refusal(Problem::Kind::LockCannotMake, why);
        o.kind = Outcome::Unwritable;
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
        // Taken, empty, by a meter that found it there before this one could
        // lock it: that one's now, and asked for again.
        if (why == EWOULDBLOCK && !unnamed) {
            ::close(fd);
            Outcome o;
            o.kind = Outcome::Again;
            return o;
        }
        drop();
        return lockingRefused(why);
    }
    // A meter that found the name empty meanwhile may have taken it over
    // and put its own file there.
    struct stat held {};
    struct stat there {};
    if (!unnamed && (::fstat(fd, &held) != 0 || ::lstat(name.constData(), &there) != 0 || !sameFile(held, there))) {
        ::close(fd);
        Outcome o;
        o.kind = Outcome::Again;
        return o;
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

// Whether the empty file `opened` at `name`, this user's and locked by
// nobody, is what a meter of this program left when it was killed between
// making its lock file and writing its note: made with this program's mode,
// where the lock file has to be made by name (FAT, exFAT and NFS make no
// unnamed files). Elsewhere a lock file is never seen empty.
bool leftEmpty(const QByteArray& name, const struct stat& opened)
{
    if ((opened.st_mode & 077) != 0)
        return false;
#ifdef O_TMPFILE
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    const int probe = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (probe >= 0) {
        ::close(probe);
        return false;
    }
    // On a medium that may not be written nothing tells; nor can anything be saved there.
    return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == EROFS;
#else
    Q_UNUSED(name);
    return true;
#endif
}

// Locks the lock file at `name`, making it where there is none. Only a file
// of this program's (its note, this user's) is ever locked, written over or
// removed; on a medium that may not be written, one left by an ended meter
// is held as it is.
Outcome lockFile(const QByteArray& name)
{
    // A few tries: the lock file may be let go of, taken over, or still be
    // written by a meter that has just made it.
    // An empty lock file where they are made by name: how long it has been
    // seen so (another name's cached size may show a note late).
    std::optional<std::chrono::steady_clock::time_point> emptySince;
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
                    return refusal(Problem::Kind::LockCannotOpen, why);
                Outcome made = makeLockFile(name);
                if (made.kind == Outcome::Again)
                    continue;
                return made;
            }
            // Gone between the two looks, and made again: a race, asked again.
            if (why == ENOENT)
                continue;
            if (S_ISLNK(there.st_mode))
                return refusal(Problem::Kind::LockSymbolicLink);
            if (!S_ISREG(there.st_mode))
                return notALockFile(there.st_mode);
            // Another user's, which this one may not open: that user's meter
            // where the kernel shows a lock on it, else a file not to touch.
            if ((why == EACCES || why == EPERM) && there.st_uid != ::geteuid()) {
                if (const std::optional<qint64> holder = flockHolder(there)) {
                    Outcome o;
                    o.kind = Outcome::Busy;
                    o.holder = *holder;
                    o.otherUser = userName(there.st_uid);
                    return o;
                }
                return refusal(Problem::Kind::ForeignOwner);
            }
            return refusal(Problem::Kind::LockCannotOpen, why);
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return notALockFile(opened.st_mode);
        }
        const auto foreign = [&](Problem::Kind why) {
            ::close(fd);
            return refusal(why);
        };
        QByteArray bytes(1025, Qt::Uninitialized);
        const ssize_t got = ::pread(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0);
        bytes.truncate(got > 0 ? got : 0);
        const std::optional<LockNote> note = readLockNote(bytes);
        // Another user's (root's reach): never written over or removed; a
        // meter of that user's where its note says so and it holds it.
        if (opened.st_uid != ::geteuid()) {
            const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (note && (held || liveMeter(*note))) {
                ::close(fd);
                Outcome o;
                o.kind = Outcome::Busy;
                o.holder = gone(shownHolder(*note)) ? 0 : shownHolder(*note);
                o.otherUser = userName(opened.st_uid);
                return o;
            }
            return foreign(Problem::Kind::ForeignOwner);
        }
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
                // Held, its note not written yet: a meter that has just made it.
                if (!note && !noteBeingWritten(bytes))
                    return refusal(Problem::Kind::ForeignLocked);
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
        // Empty, or less than a note's first line, and owner-only as this
        // program makes its lock files: a meter may be writing its note right
        // now, through another name of the file (FAT's other spelling, a
        // FUSE view) whose lock this one's does not see. Only one that stays
        // so is a leftover, or someone else's.
        if (!note && noteBeingWritten(bytes) && (opened.st_mode & 077) == 0) {
            const auto now = std::chrono::steady_clock::now();
            if (!emptySince)
                emptySince = now;
            if (now - *emptySince < std::chrono::milliseconds(1500)) {
                ::close(fd);
                ::usleep(50'000);
                --attempt;
                continue;
            }
        }
        if (!note && !(noteBeingWritten(bytes) && leftEmpty(name, opened)))
            return foreign(bytes.isEmpty() ? Problem::Kind::ForeignEmpty : Problem::Kind::ForeignText);
        if (note && liveMeter(*note)) {
            ::close(fd);
            Outcome o;
            o.kind = Outcome::Busy;
            o.holder = shownHolder(*note);
            return o;
        }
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
    return refusal(Problem::Kind::LockReplaced);
}

// A folder of this user's alone, where no other user can make or hold
// anything: the runtime folder, or one of its own in /tmp. `wanted` is
// where it is looked for; `why`, why it cannot be made there.
QByteArray privateFolder(QByteArray& wanted, int& why)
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
    wanted = folder;
    why = ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
    return ownedOnly(folder) ? folder : QByteArray();
}

} // namespace

namespace {

Problem busy(const Outcome& o)
{
    Problem p;
    p.kind = o.otherUser.isEmpty() ? Problem::Kind::AnotherMeter : Problem::Kind::AnotherUsersMeter;
    p.number = o.holder;
    p.value = o.otherUser;
    return p;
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
            result.refused = busy(o);
            break;
        case Outcome::Unwritable:
            result.unwritable = true;
            [[fallthrough]];
        default:
            result.refused = o.refused;
        }
        result.refused->other = lockPath;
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
    QByteArray wanted;
    int why = 0;
    const QByteArray place = privateFolder(wanted, why);
    // Without it the lock file beside the file still holds; said all the
    // same, so that a report can show it.
    const auto lost = [&](const QString& reason) {
        Problem p;
        p.kind = Problem::Kind::SecondLockLost;
        p.other = QFile::decodeName(wanted);
        p.reason = reason;
        result.secondLost = p;
    };
    if (place.isEmpty())
        lost(why ? systemError(why) : QString());
    else if (::stat(folderName.constData(), &folder) != 0)
        lost(systemError(errno));
    else {
        const QByteArray key = QByteArray::number(static_cast<qulonglong>(folder.st_dev), 16) + '-'
            + QByteArray::number(static_cast<qulonglong>(folder.st_ino), 16) + '-'
            + QCryptographicHash::hash(QFile::encodeName(QFileInfo(kept).fileName()), QCryptographicHash::Sha256)
                  .toHex()
                  .left(32);
        Outcome o = lockFile(place + '/' + key + ".lock");
        if (o.kind == Outcome::Busy) {
            // Nothing of this meter's is left behind.
            result.refused = busy(o);
            result.refused->other = lockPath;
            return result;
        }
        if (o.kind == Outcome::Held)
            own = std::move(o.file);
        else
            lost(o.refused.reason.isEmpty() ? systemError(EEXIST) : o.refused.reason);
    }
    result.held = std::make_unique<UnixLock>(std::move(*beside), std::move(own));
    return result;
}

} // namespace keeping
