// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QDir>
#include <QFileInfo>

namespace keeping {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString tooLarge(qint64 size)
{
    return QStringLiteral("it is %1 bytes long, and a kept reading is never more than %2 bytes.")
        .arg(size)
        .arg(meter::profile::maxFileSize);
}

QString notAFile(const QString& path, const QString& what)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() || target == path
        ? QStringLiteral("it is %1, not a file.").arg(what)
        : QStringLiteral("it leads to \"%1\", which is %2, not a file.").arg(shown(target), what);
}

} // namespace keeping
