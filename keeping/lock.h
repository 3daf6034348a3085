// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running meter per kept file: a kernel lock on a lock file beside it.
// lock_note.cpp holds what a lock file says, the same on every system;
// lock_unix.cpp and lock_windows.cpp how it is made, locked and let go.

#include "keeping/problem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace keeping {

// A lock the kernel holds on an open lock file for this process: it goes
// with the process however that ends, and on the lock file's name only
// while that still leads to the file locked. Let go when destroyed.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

// What a lock file of this program says about the meter that made it. Its
// first line marks it as one: a file without it is never written over or
// removed, whatever its name.
struct LockNote {
    qint64 process = 0;
    QString pidNamespace;   // the system's name for the process numbers' namespace, where it has one
    QString host;
    QString started;        // when the process started, as the system tells it
};

// This process's note, as its lock file holds it.
QByteArray lockNoteText();
// Whether `bytes` are the start of a note still being written: nothing yet,
// or less than its first line.
bool noteBeingWritten(QByteArrayView bytes);
// The note in `bytes`, or nothing when they are not a lock file of this program.
std::optional<LockNote> readLockNote(QByteArrayView bytes);
// The holder's process number where it means something to this process's
// user (same machine, same namespace); 0 otherwise.
qint64 shownHolder(const LockNote& note);
// This process's namespace of process numbers, for the note.
QString pidNamespace();
// Whether process `process` runs here (not ended, nor a zombie), and when
// it started; empty where that cannot be told.
bool processRuns(qint64 process);
QString processStart(qint64 process);
// Whether the note names another meter that runs now, on this machine and
// in this namespace: its lock is never taken over, even where the system
// lets it be locked (a lock the file system does not pass on between two
// names of one file).
bool liveMeter(const LockNote& note);

struct LockAttempt {
    std::unique_ptr<HeldLock> held;   // taken
    // Why not: another meter holds it (AnotherMeter, with its process where
    // known), or the lock file cannot be used. `other` is the lock file.
    std::optional<Problem> refused;
    bool unwritable = false;          // none is there, and none can be made there
    // Taken, but without the second lock in a folder of this user's alone
    // (where the system has one): SecondLockLost.
    std::optional<Problem> secondLost;
};

// Locks `lockPath` for the kept file `kept` (its real path).
LockAttempt takeLock(const QString& lockPath, const QString& kept);

} // namespace keeping
