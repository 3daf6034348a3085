// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"

#include "look/bidi.h"
#include "meter/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace keeping {

QString shown(const QString& path)
{
    return look::isolatedPath(QDir::toNativeSeparators(path));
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

namespace {

// The mark of a lock file of this program: never translated, never changed.
constexpr QByteArrayView lockMark = "[Quorvel Timer lock]";
// Far more than a note takes; anything longer is not one.
constexpr qsizetype noteLimit = 1024;

QString host()
{
    return QSysInfo::machineHostName();
}

} // namespace

QByteArray lockNoteText()
{
    const QByteArray end = lineEndsCrLf ? "\r\n" : "\n";
    return lockMark.toByteArray() + end
        + "; The lock of a meter that keeps a reading; the meter removes it when it ends." + end
        + "Process=" + QByteArray::number(QCoreApplication::applicationPid()) + end
        + "PidNamespace=" + pidNamespace().toUtf8() + end
        + "Host=" + host().toUtf8() + end;
}

std::optional<LockNote> readLockNote(QByteArrayView bytes)
{
    if (bytes.size() > noteLimit)
        return std::nullopt;
    QList<QByteArray> lines = bytes.toByteArray().split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (lines.isEmpty() || lines.first() != lockMark)
        return std::nullopt;
    LockNote note;
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "Process") {
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            note.process = ok && n > 0 ? n : 0;
        } else if (key == "PidNamespace") {
            note.pidNamespace = QString::fromUtf8(value);
        } else if (key == "Host") {
            note.host = QString::fromUtf8(value);
        }
    }
    return note;
}

qint64 shownHolder(const LockNote& note)
{
    // A number from another machine or namespace names some other process here.
    return note.host == host() && note.pidNamespace == pidNamespace() ? note.process : 0;
}

} // namespace keeping
