// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QFile>
#include <QFileInfo>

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

Existing readExisting(const QString& path)
{
    Existing result;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return result;   // absent, or a link to nothing yet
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
    QByteArray bytes(static_cast<qsizetype>(meter::profile::maxFileSize) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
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
        result.refused = tooLarge(got);
        return result;
    }
    bytes.truncate(got);
    result.bytes = bytes;
    return result;
}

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
    return path;
}

std::optional<Problem> unfitPlace(const QString&)
{
    return std::nullopt;
}

QString syncToDisk(QFileDevice& file)
{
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
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir && found->pw_dir[0] == '/' ? QFile::decodeName(found->pw_dir) : QString();
}

std::optional<Problem> nameTooLong(const QString& path)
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
        return std::nullopt;
    Problem p;
    p.kind = Problem::Kind::NameTooLong;
    p.number = name.size();
    p.limit = limit;
    return p;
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

} // namespace keeping
