// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept file's dealings with the file system; file_system_unix.cpp and
// file_system_windows.cpp hold what differs.

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace keeping {

// What the file holds now: nothing when it does not exist, its bytes, or
// why it is not a file to be read and written over.
struct Existing {
    bool exists = false;
    QByteArray bytes;
    QString refused;
};

// Only a regular file is read, and only up to the size limit: a device, a
// pipe or a huge file would block, never end or fill the memory, and
// saving would replace it.
Existing readExisting(const QString& path);

// Puts what was written to the open file on the disk itself; gives why that
// failed, or nothing.
QString syncToDisk(QFileDevice& file);

// A path as the user's system writes it.
QString shown(const QString& path);

// Why a file of `size` bytes is not read.
QString tooLarge(qint64 size);

// Why `path`, which is `what` ("a folder", ...), is not read, naming where a
// link leads.
QString notAFile(const QString& path, const QString& what);

} // namespace keeping
