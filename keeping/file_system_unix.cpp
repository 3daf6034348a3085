// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

namespace keeping {

namespace {

QString systemError(int code)
{
    // strerror() may reuse its buffer at the next call, so its text, in the locale's encoding, is
    // copied into a QString at once.
    return QString::fromLocal8Bit(std::strerror(code));
}

Problem unreadable(int code)
{
    Problem p;
    p.kind = Problem::Kind::Unreadable;
    p.reason = systemError(code);
    return p;
}

} // namespace

// A regular file has no case of its own and would come out as Other, so callers test S_ISREG
// first.
FileType fileType(unsigned int mode)
{
    if (S_ISDIR(mode))
        return FileType::Folder;
    if (S_ISCHR(mode))
        return FileType::CharacterDevice;
    if (S_ISBLK(mode))
        return FileType::BlockDevice;
    if (S_ISFIFO(mode))
        return FileType::Fifo;
    if (S_ISSOCK(mode))
        return FileType::Socket;
    return FileType::Other;
}

// Type and size are looked at by name, then checked again on the open descriptor and by the count
// of bytes read, since the file may change in between. A refusal leaves `exists` true and `bytes`
// empty.
Existing readExisting(const QString& path)
{
    Existing result;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return result;   // absent, or a link to nothing yet
        // Any other failure, such as a folder that may not be searched, counts as a file that is
        // there, so that it is not mistaken for a free name.
        result.exists = true;
        result.refused = unreadable(errno);
        return result;
    }
    result.exists = true;
    if (!S_ISREG(st.st_mode)) {
        result.refused = notAFile(path, fileType(st.st_mode));
        return result;
    }
    if (static_cast<std::size_t>(st.st_size) > meter::profile::maxFileSize) {
        result.refused = tooLarge(st.st_size);
        return result;
    }
    // Non-blocking, in case it was swapped for a pipe since the look above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.refused = unreadable(errno);
        return result;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.refused = notAFile(path, fileType(opened.st_mode));
        return result;
    }
    // One byte more than the limit, so that a file that grew since the stat() shows itself: a full
    // buffer is too large, one byte less is still accepted. The bytes start uninitialized, and the
    // truncate() below drops those that were not read.
    QByteArray bytes(static_cast<qsizetype>(meter::profile::maxFileSize) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Taken before close(), which may change errno.
            result.refused = unreadable(errno);
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (static_cast<std::size_t>(got) > meter::profile::maxFileSize) {
        // Reading stopped one byte past the limit, so this is the size reached, not the file's
        // whole size.
        result.refused = tooLarge(got);
        return result;
    }
    bytes.truncate(got);
    result.bytes = bytes;
    return result;
}

// Links are followed, so the stamp is that of the file at their end. The inode tells a file moved
// over the name from the one before it, even with the same size and time.
std::optional<Stamp> stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Stamp{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
                 static_cast<qint64>(st.st_mtim.tv_sec), static_cast<qint64>(st.st_mtim.tv_nsec)};
}

QString asResolved(const QString& path)
{
    // Nothing is dropped from names here: "r.ini." and "r.ini" are two files.
    return path;
}

std::optional<Problem> unfitPlace(const QString&)
{
    return std::nullopt;
}

QString syncToDisk(QFileDevice& file)
{
    // fsync() covers what the kernel has been given: bytes still in the device's own buffer need a
    // flush() first. The file's name in its folder is left to syncFolder().
    if (::fsync(file.handle()) != 0)
        return systemError(errno);
    return {};
}

QString homeFolder()
{
    // A relative HOME would follow the current folder: taken as unset, as
    // the base-directory rules take their own variables.
    if (const QByteArray home = qgetenv("HOME"); home.startsWith('/'))
        return QFile::decodeName(home);
    // -1 when the system names no size; 16384 is then the first try.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit. From 16384 bytes, six doublings reach 1 MiB, where the
    // growing stops; `found` is then null and the result empty.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir && found->pw_dir[0] == '/' ? QFile::decodeName(found->pw_dir) : QString();
}

namespace {

// The longest name the file system of `path`'s nearest folder that exists
// takes.
long nameLimit(const QString& path)
{
    // Starts at the path itself and climbs one folder at a time while the name is missing, so a
    // folder still to be made gets the limit of the one it will be made in.
    QString folder = path;
    long limit = -1;
    for (int depth = 0; depth < 256 && limit < 0; ++depth) {
        // pathconf() also gives -1 for "no limit", leaving errno alone; cleared first, that case
        // ends the climb and NAME_MAX is taken.
        errno = 0;
        limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
        if (limit < 0 && errno != ENOENT && errno != ENOTDIR)
            break;
        const QString up = QFileInfo(folder).absolutePath();
        // The root is its own parent.
        if (up == folder)
            break;
        folder = up;
    }
    return limit < 0 ? NAME_MAX : limit;
}

} // namespace

std::optional<Problem> nameTooLong(const QString& path)
{
    // The longest name made from the kept file's: QSaveFile's new file
    // (".XXXXXX"); the lock file's (".lock") is shorter.
    constexpr long added = 7;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Lengths are counted in encoded bytes, as the system does: in UTF-8 an "ä" takes two.
    const QByteArray name = QFile::encodeName(QFileInfo(absolute).fileName());
    const QString folder = QFileInfo(absolute).absolutePath();
    // A folder on the way with a name no file system takes.
    const QStringList folders = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString reached;
    for (const QString& step : folders) {
        reached += QLatin1Char('/') + step;
        // Each step is measured by the folder that holds it, as another file system may be mounted
        // on the way. No suffix is added, since saves put theirs on the file's name.
        const long limit = nameLimit(QFileInfo(reached).absolutePath());
        if (const qsizetype length = QFile::encodeName(step).size(); length > limit) {
            Problem p;
            p.kind = Problem::Kind::FolderNameTooLong;
            p.value = step;
            p.number = length;
            p.limit = limit;
            return p;
        }
    }
    const long limit = nameLimit(folder);
    // With a limit of 255, a name of 248 bytes just fits and one of 249 is refused.
    if (name.size() + added > limit) {
        Problem p;
        p.kind = Problem::Kind::NameTooLong;
        p.number = name.size();
        p.limit = limit;
        return p;
    }
    // The system takes no longer path, its ending NUL counted.
    if (const qsizetype length = QFile::encodeName(absolute).size(); length + added > PATH_MAX - 1) {
        // With a PATH_MAX of 4096, a path of 4088 bytes passes: with the suffix it is 4095, and
        // the NUL takes the last place.
        Problem p;
        p.kind = Problem::Kind::PathTooLong;
        p.number = length;
        p.limit = PATH_MAX - 1;
        return p;
    }
    return std::nullopt;
}

std::optional<Problem> foreignLink(const QString& path)
{
    const uid_t self = ::geteuid();
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The bound also ends links that lead round in a circle.
    for (int hop = 0; hop < 40; ++hop) {
        // Each step of the way, through the links before it, as the kernel walks it.
        QString reached;
        bool lastIsLink = false;
        for (const QString& step : current.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const QString folder = reached.isEmpty() ? QStringLiteral("/") : reached;
            reached += QLatin1Char('/') + step;
            struct stat link {};
            struct stat parent {};
            // lstat() looks at the link itself, while the folder's stat() follows links to where
            // the entry really stands. After the loop the flag tells of the last step, the file.
            lastIsLink = ::lstat(QFile::encodeName(reached).constData(), &link) == 0 && S_ISLNK(link.st_mode);
            if (!lastIsLink || ::stat(QFile::encodeName(folder).constData(), &parent) != 0)
                continue;
            // In a /tmp of root's, user 1000 is refused a link made by user 1001, but may follow
            // one of root's or their own.
            if ((parent.st_mode & S_ISVTX) && (parent.st_mode & S_IWOTH) && link.st_uid != self
                && link.st_uid != parent.st_uid) {
                Problem p;
                p.kind = Problem::Kind::ForeignLink;
                p.other = reached;
                const passwd* owner = ::getpwuid(link.st_uid);
                p.value = owner && owner->pw_name ? QString::fromLocal8Bit(owner->pw_name) : QString::number(link.st_uid);
                return p;
            }
        }
        // The file itself a link: where it leads is walked in turn.
        if (!lastIsLink)
            return std::nullopt;
        const QString to = QFileInfo(current).symLinkTarget();
        if (to.isEmpty())
            return std::nullopt;
        current = QDir::cleanPath(to);
    }
    return std::nullopt;
}

// Needs the new file open and not yet moved into place: after the move `replaced` would name the
// new file itself. When there is no old file, the new one stays as it was made.
void keepOwner(QFileDevice& file, const QString& replaced)
{
    struct stat old {};
    struct stat made {};
    if (::geteuid() != 0 || ::stat(QFile::encodeName(replaced).constData(), &old) != 0 || ::fstat(file.handle(), &made) != 0)
        return;
    // A failed fchown() is let pass: the save goes on with the owner the file was made with.
    if (old.st_uid != made.st_uid || old.st_gid != made.st_gid)
        [[maybe_unused]] const int changed = ::fchown(file.handle(), old.st_uid, old.st_gid);
}

void removeLeftoverSaves(const QString& kept)
{
    const QFileInfo info(kept);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QDir folder(info.absolutePath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // QSaveFile's new files end in six ASCII letters.
        const QStringView tail = QStringView(name).mid(prefix.size());
        // For "r.ini" the prefix has 6 characters, so "r.ini.QwErTy" with its 12 matches and
        // "r.ini.lock" with 10 does not. "r.ini.backup" matches too, which is why the name alone
        // is not enough to remove a file.
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6 || !std::all_of(tail.begin(), tail.end(), [](QChar c) {
                return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
            }))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        // lstat() keeps a link from standing in for its target, and a link count of 1 spares a
        // file that also has another name.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size == 0
            && st.st_nlink == 1)
            ::unlink(path.constData());
    }
}

QString syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);
    // Holds the error past close(), which may change errno; 0 stands for success and for the two
    // errors let pass.
    int why = 0;
    // Some file systems sync their folders by themselves and refuse the call.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        why = errno;
    ::close(fd);
    return why ? systemError(why) : QString();
}

} // namespace keeping
