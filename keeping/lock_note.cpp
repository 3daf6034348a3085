// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/file_system.h"
#include "keeping/lock.h"

#include <QCoreApplication>
#include <QList>
#include <QSysInfo>

namespace keeping {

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
        + "Host=" + host().toUtf8() + end
        + "Started=" + processStart(QCoreApplication::applicationPid()).toUtf8() + end;
}

bool noteBeingWritten(QByteArrayView bytes)
{
    return bytes.size() < lockMark.size() && lockMark.startsWith(bytes);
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
        } else if (key == "Started") {
            note.started = QString::fromUtf8(value);
        }
    }
    return note;
}

qint64 shownHolder(const LockNote& note)
{
    // A number from another machine or namespace names some other process here.
    return note.host == host() && note.pidNamespace == pidNamespace() ? note.process : 0;
}

bool liveMeter(const LockNote& note)
{
    const qint64 holder = shownHolder(note);
    // This process's own number in a note it does not hold was left by an
    // ended process whose number it got.
    if (holder <= 0 || holder == QCoreApplication::applicationPid() || !processRuns(holder))
        return false;
    // Another process that got the ended meter's number.
    if (const QString started = processStart(holder); !note.started.isEmpty() && !started.isEmpty() && started != note.started)
        return false;
    return true;
}

} // namespace keeping
