// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
        return QStringLiteral("a folder");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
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
        result.refused = QStringLiteral("it cannot be read (%1).").arg(systemError(errno));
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
        result.refused = QStringLiteral("it cannot be read (%1).").arg(systemError(errno));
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
            result.refused = QStringLiteral("it cannot be read (%1).").arg(systemError(errno));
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

QString syncToDisk(QFileDevice& file)
{
    if (::fsync(file.handle()) != 0)
        return systemError(errno);
    return {};
}

} // namespace keeping
