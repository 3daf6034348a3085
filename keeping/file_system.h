// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept file's dealings with the file system; file_system_unix.cpp and
// file_system_windows.cpp hold what differs.

#include "keeping/problem.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QFileDevice;

namespace keeping {

// What the file holds now: nothing when it does not exist, its bytes, or
// why it is not a file to be read and written over.
struct Existing {
    bool exists = false;
    QByteArray bytes;
    std::optional<Problem> refused;
};

// Only a regular file is read, and only up to the size limit: a device, a
// pipe or a huge file would block, never end or fill the memory, and
// saving would replace it.
Existing readExisting(const QString& path);

// What tells one version of a file from another: which file it is (the
// system's identity of it), its size and when it was last written.
struct Stamp {
    quint64 volume = 0;
    quint64 file = 0;
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};

// The stamp of the file `path` leads to; nothing when there is none.
std::optional<Stamp> stampOf(const QString& path);

// Puts what was written to the open file on the disk itself; gives why that
// failed, in the system's words, or nothing.
QString syncToDisk(QFileDevice& file);

#ifdef Q_OS_WIN
// The name the Windows calls get for `path`: absolute, in the \\?\ form
// (\\?\UNC\ for a network path) that reaches beyond MAX_PATH without the
// system's long-path setting, as Qt's own file calls do.
std::wstring longPathForm(const QString& path);
#endif

// Why the name of `path` is longer than its file system takes for a kept
// file (a save makes the new file under the name with a suffix first);
// nothing when it fits.
std::optional<Problem> nameTooLong(const QString& path);

// Why `path` is not to be followed: on the way to its file (or at it), a
// symbolic link of another user's in a folder that every user may write in
// and that keeps others' names apart (sticky, as /tmp), whose owner is not
// that user either: the links the kernel's fs.protected_symlinks refuses.
// Nothing elsewhere.
std::optional<Problem> foreignLink(const QString& path);

// Gives the new file of a save the owner of the file it replaces, where
// this process may (as root): a save as root leaves a user's file the user's.
void keepOwner(QFileDevice& file, const QString& replaced);

// Removes what saves of a meter that was killed left beside the kept file
// `kept`: empty files of this user's named as a save names its new file
// (the name, a dot and six letters or digits). Only empty ones: one with
// bytes in may be a reading newer than the kept one.
void removeLeftoverSaves(const QString& kept);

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

// Why `path` cannot be a kept file wherever it leads: on Windows a name
// that is no file's (windowsNameProblem) or a network folder that cannot
// be reached. Nothing elsewhere, and when it can.
std::optional<Problem> unfitPlace(const QString& path);

#ifndef Q_OS_WIN
// What a stat()'s st_mode says stands at a name.
FileType fileType(unsigned int mode);
#endif

// The refusal of a file that is `type` rather than a regular file, naming
// where a link leads.
Problem notAFile(const QString& path, FileType type);

// The refusal of a file of `size` bytes.
Problem tooLarge(qint64 size);

} // namespace keeping
