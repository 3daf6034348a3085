// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept file's dealings with the file system; file_system_unix.cpp and
// file_system_windows.cpp hold what differs.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <string>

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
};

// This process's note, as its lock file holds it.
QByteArray lockNoteText();
// The note in `bytes`, or nothing when they are not a lock file of this program.
std::optional<LockNote> readLockNote(QByteArrayView bytes);
// The holder's process number where it means something to this process's
// user (same machine, same namespace); 0 otherwise.
qint64 shownHolder(const LockNote& note);
// This process's namespace of process numbers, for the note.
QString pidNamespace();

struct LockAttempt {
    std::unique_ptr<HeldLock> held;   // taken
    bool busy = false;                // another meter holds it
    qint64 holder = 0;                // its process, where its number means something here
    QString refused;                  // why the lock file cannot be used, for the user
    bool foreign = false;             // what is there is not a lock file of this program: left as it is
    bool noLocking = false;           // the file system keeps no locks (a network folder without its lock service)
    bool unwritable = false;          // none is there, and none can be made there
};

#ifdef Q_OS_WIN
// The name the Windows calls get for `path`: absolute, in the \\?\ form
// (\\?\UNC\ for a network path) that reaches beyond MAX_PATH without the
// system's long-path setting, as Qt's own file calls do.
std::wstring longPathForm(const QString& path);
#endif

// Locks `lockPath` for the kept file `kept` (its real path).
LockAttempt takeLock(const QString& lockPath, const QString& kept);

// Why the name of `path` is longer than its file system takes for a kept
// file (a save makes the new file under the name with a suffix first);
// nothing when it fits.
QString nameTooLong(const QString& path);

// Puts the folder's entries (a rename into it) on the disk itself; gives
// why that failed, or nothing.
QString syncFolder(const QString& folder);

// The user's home folder: HOME, or the user database's where HOME is not
// set; empty when neither knows one.
QString homeFolder();

// The path of the file the system means by `path`: Windows drops trailing
// dots and blanks from every name ("r.ini." is "r.ini"), which Qt's long
// path forms would keep, reaching another file.
QString asResolved(const QString& path);

// Whether the system takes "A" and "a" for one name, and whether its text
// files end their lines with CR LF.
#ifdef Q_OS_WIN
inline constexpr bool namesIgnoreCase = true;
inline constexpr bool lineEndsCrLf = true;
#else
inline constexpr bool namesIgnoreCase = false;
inline constexpr bool lineEndsCrLf = false;
#endif

// Why `path` cannot be a kept file wherever it leads: on Windows a device
// name (NUL, CON, COM1, aux.ini, in any folder) or a network folder that
// cannot be reached. Nothing elsewhere, and when it can.
QString unfitPlace(const QString& path);

// A path as the user's system writes it, isolated for a sentence in any
// language (look::isolatedPath).
QString shown(const QString& path);

// A count for a translated text's plural forms that falls in the same form
// as `n` in every language, for counts beyond what an int holds too.
int pluralCount(qint64 n);

// Why a file of `size` bytes is not read.
QString tooLarge(qint64 size);

// Why `path`, which is `what` ("a folder", ...), is not read, naming where a
// link leads.
QString notAFile(const QString& path, const QString& what);

} // namespace keeping
