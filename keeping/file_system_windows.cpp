// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "keeping/windows_names.h"

#include "meter/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <windows.h>

namespace keeping {

Existing readExisting(const QString& path)
{
    Existing result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.exists = true;
    if (info.isDir()) {
        result.refused = notAFile(path, FileType::Folder);
        return result;
    }
    if (!info.isFile()) {
        result.refused = notAFile(path, FileType::Other);
        return result;
    }
    if (static_cast<std::size_t>(info.size()) > meter::profile::maxFileSize) {
        result.refused = tooLarge(info.size());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Problem p;
        p.kind = Problem::Kind::Unreadable;
        p.reason = file.errorString();
        result.refused = p;
        return result;
    }
    result.bytes = file.read(static_cast<qint64>(meter::profile::maxFileSize) + 1);
    if (static_cast<std::size_t>(result.bytes.size()) > meter::profile::maxFileSize) {
        result.refused = tooLarge(result.bytes.size());
        result.bytes.clear();
    }
    return result;
}

std::optional<Stamp> stampOf(const QString& path)
{
    // Opened for its attributes only, shared with every other opener.
    HANDLE handle = CreateFileW(longPathForm(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    const quint64 written = (quint64{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime;
    return Stamp{info.dwVolumeSerialNumber, (quint64{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
                 static_cast<qint64>((quint64{info.nFileSizeHigh} << 32) | info.nFileSizeLow),
                 static_cast<qint64>(written / 10000000), static_cast<qint64>(written % 10000000) * 100};
}

QString asResolved(const QString& path)
{
    QStringList names = QDir::fromNativeSeparators(path).split(QLatin1Char('/'));
    for (QString& name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        qsizetype end = name.size();
        while (end > 0 && (name[end - 1] == QLatin1Char('.') || name[end - 1] == QLatin1Char(' ')))
            --end;
        if (end > 0)
            name.truncate(end);
    }
    return names.join(QLatin1Char('/'));
}

std::optional<Problem> unfitPlace(const QString& path)
{
    // Else each would start, and fail only at the first save, in Qt's words
    // or after making folders.
    if (auto problem = windowsNameProblem(path))
        return problem;
    // \\server\share\...: a share that cannot be reached would fail only at
    // the first save.
    const QString generic = QDir::fromNativeSeparators(path);
    if (generic.startsWith(QLatin1String("//"))) {
        const QString share = generic.section(QLatin1Char('/'), 0, 3);
        if (!QFileInfo(share + QLatin1Char('/')).isDir()) {
            Problem p;
            p.kind = Problem::Kind::ShareUnreachable;
            p.other = share;
            return p;
        }
    }
    return std::nullopt;
}

// Closing the file (QSaveFile's commit) hands it to the system, which writes
// it out; what fails there is reported by the commit.
QString syncToDisk(QFileDevice&)
{
    return {};
}


std::wstring longPathForm(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\?\\")) || native.startsWith(QLatin1String("\\\\.\\")))
        return native.toStdWString();
    if (native.startsWith(QLatin1String("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + native.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + native).toStdWString();
}

QString homeFolder()
{
    return QDir::homePath();
}

std::optional<Problem> nameTooLong(const QString& path)
{
    // NTFS and FAT take names of up to 255 UTF-16 units; a save first
    // writes the new file under the name with ".XXXXXX".
    constexpr qsizetype limit = 255;
    constexpr qsizetype added = 7;
    const QString name = QFileInfo(path).fileName();
    if (name.size() + added <= limit)
        return std::nullopt;
    Problem p;
    p.kind = Problem::Kind::NameTooLong;
    p.number = name.size();
    p.limit = limit;
    return p;
}

// Committing the save (a replacing move) is written through by the system.
// Windows has no sticky folders whose links another user puts there, and
// no root whose saves change a file's owner.
std::optional<Problem> foreignLink(const QString&)
{
    return std::nullopt;
}

void keepOwner(QFileDevice&, const QString&) {}

// Not yet: nothing here tells whose an empty file is.
void removeLeftoverSaves(const QString&) {}

QString syncFolder(const QString&)
{
    return {};
}

} // namespace keeping
