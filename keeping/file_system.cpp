// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace keeping {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

int pluralCount(qint64 n)
{
    // Every language's plural rules look at no more than the last six digits
    // and whether the number is 0, 1 or 2.
    return n < 1000000 ? static_cast<int>(n) : 1000000 + static_cast<int>(n % 1000000);
}

QString tooLarge(qint64 size)
{
    //: Completes "The reading kept in ... cannot be used: ". %1 is the file's
    //: size; %2 is 1048576.
    return QCoreApplication::translate("keeping", "it is %1 bytes long, and a kept reading is never more than %2 bytes.",
                                       nullptr, pluralCount(size))
        .arg(size)
        .arg(meter::profile::maxFileSize);
}

QString notAFile(const QString& path, const QString& what)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    //: Completes "The reading kept in ... cannot be used: ". %1 is what it is
    //: instead ("a folder", "a socket", ...).
    return target.isEmpty() || target == path
        ? QCoreApplication::translate("keeping", "it is %1, not a file.").arg(what)
        //: %1 is where a link leads, %2 what that is ("a folder", ...).
        : QCoreApplication::translate("keeping", "it leads to \"%1\", which is %2, not a file.").arg(shown(target), what);
}

} // namespace keeping
