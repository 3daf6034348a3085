// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QFile>
#include <QFileInfo>

namespace keeping {

Existing readExisting(const QString& path)
{
    Existing result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.exists = true;
    if (info.isDir()) {
        result.refused = notAFile(path, QStringLiteral("a folder"));
        return result;
    }
    if (!info.isFile()) {
        result.refused = notAFile(path, QStringLiteral("not a regular file"));
        return result;
    }
    if (static_cast<std::size_t>(info.size()) > meter::profile::maxFileSize) {
        result.refused = tooLarge(info.size());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.refused = QStringLiteral("it cannot be read (%1).").arg(file.errorString());
        return result;
    }
    result.bytes = file.read(static_cast<qint64>(meter::profile::maxFileSize) + 1);
    if (static_cast<std::size_t>(result.bytes.size()) > meter::profile::maxFileSize) {
        result.refused = tooLarge(result.bytes.size());
        result.bytes.clear();
    }
    return result;
}

// Closing the file (QSaveFile's commit) hands it to the system, which writes
// it out; what fails there is reported by the commit.
QString syncToDisk(QFileDevice&)
{
    return {};
}

} // namespace keeping
