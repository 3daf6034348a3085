// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "meter/profile.h"

#include <QFileInfo>

namespace keeping {

Problem tooLarge(qint64 size)
{
    Problem p;
    p.kind = Problem::Kind::TooLarge;
    p.number = size;
    p.limit = static_cast<qint64>(meter::profile::maxFileSize);
    return p;
}

Problem notAFile(const QString& path, FileType type)
{
    Problem p;
    p.kind = Problem::Kind::NotAFile;
    p.type = type;
    // The canonical path is empty when nothing exists there. Otherwise it is kept only if it
    // differs, as for a link: the message can then name what the link leads to.
    if (const QString target = QFileInfo(path).canonicalFilePath(); !target.isEmpty() && target != path)
        p.other = target;
    return p;
}

} // namespace keeping
