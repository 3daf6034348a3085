// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping_messages/messages.h"

#include "look/bidi.h"

#include <QCoreApplication>
#include <QDir>

namespace keeping_messages {

using keeping::FileType;
using keeping::Problem;
using Kind = Problem::Kind;

int pluralCount(qint64 n)
{
    // Every language's plural rules look at no more than the last six digits
    // and whether the number is 0, 1 or 2.
    return n < 1000000 ? static_cast<int>(n) : 1000000 + static_cast<int>(n % 1000000);
}

namespace {

// Set while a message for a terminal is made: many show the marks.
thread_local bool plainPaths = false;

} // namespace

QString path(const QString& path)
{
    return plainPaths ? QDir::toNativeSeparators(path) : look::isolatedPath(QDir::toNativeSeparators(path));
}

namespace {

// Why the kept file is not read: "The reading kept in "%1" cannot be used: ...".
QString refusedFile(const Problem& p)
{
    const QString file = path(p.path);
    switch (p.kind) {
    case Kind::LockName:
        //: %1 is the kept file, %2 ".lock".
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its name ends in \"%2\", as the "
                                                      "lock files of this program do, so it may be another meter's lock.")
            .arg(file, p.value);
    case Kind::NotUtf8Name:
        //: %1 is the kept file.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its name holds U+FFFD, the "
                                                      "stand-in for bytes that are not UTF-8, so it may not be the file meant.")
            .arg(file);
    case Kind::LinkToNotUtf8Name:
        //: %1 is the kept file, %2 where it leads.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", whose name "
                                                      "holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be "
                                                      "the file meant.")
            .arg(file, path(p.other));
    case Kind::NamesAFolder:
        //: %1 is the kept file, %2 how it ends: a backslash or slash, "." or "..".
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it ends in \"%2\", so it "
                                                      "names a folder, not a file.")
            .arg(file, p.value);
    case Kind::WindowsStream:
        //: %1 is the kept file, %2 the name before its colon, %3 the name after it.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: to Windows, the colon in its "
                                                      "name begins a data stream, so it names the stream \"%3\" inside the file "
                                                      "\"%2\", not a file of its own.")
            .arg(file, p.value, p.key);
    case Kind::NotAllowedOnWindows:
        if (!p.value.isEmpty() && p.value[0].unicode() < 0x20)
            //: %1 is the kept file, %2 a control character's code (U+0009).
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its path holds the "
                                                          "control character %2, which Windows does not allow in the name of a file "
                                                          "or folder.")
                .arg(file, QStringLiteral("U+%1").arg(p.value[0].unicode(), 4, 16, QLatin1Char('0')).toUpper());
        //: %1 is the kept file, %2 the character (?, *, <, >, |, ", :).
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its path holds \"%2\", "
                                                      "which Windows does not allow in the name of a file or folder.")
            .arg(file, p.value);
    case Kind::WindowsDevice:
        //: %1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: Windows takes \"%2\" for the "
                                                      "device %3, not a file.")
            .arg(file, p.value, p.key);
    case Kind::ShareUnreachable:
        //: %1 is the kept file, %2 the network folder (\\server\share).
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its network folder \"%2\" "
                                                      "cannot be reached.")
            .arg(file, path(p.other));
    case Kind::NameTooLong:
#ifdef Q_OS_WIN
        //: %1 is the kept file, %2 its name's length, %3 the longest name Windows
        //: takes, %4 and %5 how much longer the save's names are.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its name is %2 characters long, "
                                                      "and Windows takes names of at most %3: a save first writes the new file "
                                                      "under the name with %4 more, and the lock file beside it has %5 more.",
                                           nullptr, pluralCount(p.number))
#else
        //: %1 is the kept file, %2 its name's length, %3 the longest name its
        //: folder takes, %4 and %5 how much longer the save's names are.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its name is %2 bytes long, and "
                                                      "its folder takes names of at most %3 bytes: a save first writes the new "
                                                      "file under the name with %4 more, and the lock file beside it has %5 more.",
                                           nullptr, pluralCount(p.number))
#endif
            .arg(file)
            .arg(p.number)
            .arg(p.limit)
            .arg(7)
            .arg(5);
    case Kind::PathTooLong:
        //: %1 is the kept file, %2 its path's length, %3 the longest path the
        //: system takes, %4 how much longer the save's names are.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: its path is %2 bytes long, and "
                                                      "the system takes paths of at most %3 bytes: a save first writes the new "
                                                      "file under the name with %4 more.",
                                           nullptr, pluralCount(p.number))
            .arg(file)
            .arg(p.number)
            .arg(p.limit)
            .arg(7);
    case Kind::FolderNameTooLong:
        //: %1 is the kept file, %2 the name of a folder on its path, %3 that
        //: name's length, %4 the longest name the file system takes.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: the name of its folder \"%2\" "
                                                      "is %3 bytes long, and the file system takes names of at most %4 bytes.",
                                           nullptr, pluralCount(p.number))
            .arg(file, p.value)
            .arg(p.number)
            .arg(p.limit);
    case Kind::ForeignLink:
        //: %1 is the kept file, %2 the symbolic link on its way, %3 the user
        //: who owns the link (a login name, or a number).
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: \"%2\" is a symbolic link of "
                                                      "the user %3 in a folder that every user may write in, so it leads wherever "
                                                      "%3 chose, perhaps to a file of yours. Such a link is not followed.")
            .arg(file, path(p.other), p.value);
    case Kind::Unreadable:
        //: %1 is the kept file, %2 the system's reason.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it cannot be read (%2).")
            .arg(file, p.reason);
    case Kind::NotAFile:
        if (p.other.isEmpty()) {
            switch (p.type) {
            case FileType::Folder:
                //: %1 is the kept file.
                return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is a folder, not a file.").arg(file);
            case FileType::CharacterDevice:
                return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is a character device, not a file.").arg(file);
            case FileType::BlockDevice:
                return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is a block device, not a file.").arg(file);
            case FileType::Fifo:
                return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is a named pipe (FIFO), not a file.").arg(file);
            case FileType::Socket:
                return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is a socket, not a file.").arg(file);
            case FileType::Other:
                break;
            }
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is not a regular file.").arg(file);
        }
        switch (p.type) {
        case FileType::Folder:
            //: %1 is the kept file, %2 where it leads.
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", which is a folder, not a file.")
                .arg(file, path(p.other));
        case FileType::CharacterDevice:
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", which is a character device, not a file.")
                .arg(file, path(p.other));
        case FileType::BlockDevice:
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", which is a block device, not a file.")
                .arg(file, path(p.other));
        case FileType::Fifo:
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", which is a named pipe (FIFO), not a file.")
                .arg(file, path(p.other));
        case FileType::Socket:
            return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", which is a socket, not a file.")
                .arg(file, path(p.other));
        case FileType::Other:
            break;
        }
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it leads to \"%2\", which is not a regular file.")
            .arg(file, path(p.other));
    case Kind::TooLarge:
        //: %1 is the kept file, %2 its size, %3 is 1048576.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is %2 bytes long, and a kept "
                                                      "reading is never more than %3 bytes.",
                                           nullptr, pluralCount(p.number))
            .arg(file)
            .arg(p.number)
            .arg(p.limit);
    case Kind::MissingKey:
        //: %1 is the kept file, %2 a key of the file, %3 its section.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: the key \"%2\" is missing from "
                                                      "the section [%3].")
            .arg(file, p.key, p.value);
    case Kind::NotNumeric:
        //: %1 is the kept file, %2 a key of the file, %3 what it holds.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: the key \"%2\" holds \"%3\", "
                                                      "which is not a number.")
            .arg(file, p.key, p.value);
    case Kind::OutOfRange:
        //: %1 is the kept file, %2 a key of the file, %3 what it holds, %4 the
        //: largest number it may hold.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: the key \"%2\" holds \"%3\", "
                                                      "outside 0 to %4.")
            .arg(file, p.key, p.value)
            .arg(p.limit);
    case Kind::TextTooLarge:
        //: %1 is the kept file, %2 is 1048576.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is more than %2 bytes long.")
            .arg(file)
            .arg(p.limit);
    case Kind::Encoding:
        //: %1 is the kept file, %2 names an encoding ("UTF-16 (little-endian)", ...).
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it is written in %2, and a kept "
                                                      "reading is UTF-8 or ANSI text.")
            .arg(file, p.value);
    case Kind::Binary:
        //: %1 is the kept file.
        return QCoreApplication::translate("keeping", "The reading kept in \"%1\" cannot be used: it holds NUL bytes, so it is not "
                                                      "UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).")
            .arg(file);
    default:
        return {};
    }
}

// What the meter does after refusing the file at the start.
QString then(const Problem& p)
{
    switch (p.then) {
    case Problem::Then::NotKept:
        break;
    case Problem::Then::StartsAtZero:
        return QCoreApplication::translate("keeping", "The meter starts at zero.");
    case Problem::Then::CopiedAside:
        //: %1 is the copy, %2 the kept file.
        return QCoreApplication::translate("keeping", "What it held has been copied to \"%1\". The meter starts at zero "
                                                      "and saves its reading into \"%2\" from now on.")
            .arg(path(p.copy), path(p.path));
    case Problem::Then::CopyFailed:
        //: %1 is the copy it could not make, %2 the system's reason.
        return QCoreApplication::translate("keeping", "What it holds could not be copied aside (\"%1\": %2). The meter starts at "
                                                      "zero and leaves the file as it is: nothing is kept this run.")
            .arg(path(p.copy), p.copyFailure);
    case Problem::Then::TooManyCopies:
        return QCoreApplication::translate("keeping", "What it holds could not be copied aside (too many copies beside it "
                                                      "already). The meter starts at zero and leaves the file as it is: "
                                                      "nothing is kept this run.");
    }
    return QCoreApplication::translate("keeping", "The meter starts at zero and leaves the file as it is: nothing is kept this run.");
}

// Why the lock file is not used: "The lock file "%1", which keeps a second
// meter off "%2", cannot be used: ...".
QString unusableLock(const Problem& p)
{
    const QString lock = path(p.other);
    const QString file = path(p.path);
    switch (p.kind) {
    case Kind::LockCannotOpen:
        //: %1 is the lock file, %2 the kept file, %3 the system's reason.
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it cannot be opened (%3).")
            .arg(lock, file, p.reason);
    case Kind::LockCannotLock:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it cannot be locked (%3).")
            .arg(lock, file, p.reason);
    case Kind::LockCannotMake:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it cannot be made (%3).")
            .arg(lock, file, p.reason);
    case Kind::LockSymbolicLink:
        //: %1 is the lock file, %2 the kept file.
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it is a symbolic link, not a lock file.")
            .arg(lock, file);
    case Kind::LockReplaced:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it was replaced again and again while it was being locked.")
            .arg(lock, file);
    default:
        break;
    }
    switch (p.type) {
    case FileType::Folder:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it is a folder, not a lock file.")
            .arg(lock, file);
    case FileType::CharacterDevice:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it is a character device, not a lock file.")
            .arg(lock, file);
    case FileType::BlockDevice:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it is a block device, not a lock file.")
            .arg(lock, file);
    case FileType::Fifo:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it is a named pipe (FIFO), not a lock file.")
            .arg(lock, file);
    case FileType::Socket:
        return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                      "used: it is a socket, not a lock file.")
            .arg(lock, file);
    case FileType::Other:
        break;
    }
    return QCoreApplication::translate("keeping", "The lock file \"%1\", which keeps a second meter off \"%2\", cannot be "
                                                  "used: it is not a regular file, so it is not a lock file.")
        .arg(lock, file);
}

// A file of someone else's where the lock file goes.
QString foreignLock(const Problem& p)
{
    const QString lock = path(p.other);
    const QString file = path(p.path);
    switch (p.kind) {
    case Kind::ForeignEmpty:
        //: %1 is the lock file, %2 the kept file.
        return QCoreApplication::translate("keeping", "\"%1\" is where the lock file that keeps a second meter off \"%2\" goes, "
                                                      "but it is not one of this program's lock files: it is empty, and a lock "
                                                      "file of this program never is. It is left as it is.")
            .arg(lock, file);
    case Kind::ForeignOwner:
        return QCoreApplication::translate("keeping", "\"%1\" is where the lock file that keeps a second meter off \"%2\" goes, "
                                                      "but it is not one of this program's lock files: it belongs to another "
                                                      "user. It is left as it is.")
            .arg(lock, file);
    case Kind::ForeignLocked:
        return QCoreApplication::translate("keeping", "\"%1\" is where the lock file that keeps a second meter off \"%2\" goes, "
                                                      "but it is not one of this program's lock files: it is not a lock file of "
                                                      "this program, and something holds a lock on it. It is left as it is.")
            .arg(lock, file);
    default:
        return QCoreApplication::translate("keeping", "\"%1\" is where the lock file that keeps a second meter off \"%2\" goes, "
                                                      "but it is not one of this program's lock files: it does not begin as the "
                                                      "lock files of this program do. It is left as it is.")
            .arg(lock, file);
    }
}

QString program()
{
    return QCoreApplication::applicationName().isEmpty() ? QStringLiteral("meter") : QCoreApplication::applicationName();
}

// Why a save did not keep the reading: "The reading cannot be saved to "%1" (...).".
QString failedSave(const Problem& p)
{
    const QString file = path(p.path);
    switch (p.kind) {
    case Kind::AnotherMeterNow:
        //: %1 is the kept file.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (another meter keeps it now).").arg(file);
    case Kind::NoLockFile:
        //: %1 is the kept file, %2 its lock file, %3 the system's reason.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (its lock file \"%2\" cannot be "
                                                      "made (%3)).")
            .arg(file, path(p.other), p.reason);
    case Kind::FolderCannotBeMade:
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (its folder cannot be made).").arg(file);
    case Kind::WouldBeTooLarge:
        //: %1 is the kept file, %2 the size it would have; %3 is 1048576.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (with the reading written in, it "
                                                      "would be %2 bytes long, more than the %3 bytes a kept reading may be; "
                                                      "make the rest of the file shorter).",
                                           nullptr, pluralCount(p.number))
            .arg(file)
            .arg(p.number)
            .arg(p.limit);
    case Kind::FolderNotWritable:
        //: %1 is the kept file, %2 its folder, %3 the system's reason.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (its folder \"%2\" may not be "
                                                      "written in, and a save puts a new file in place of the old one there: %3).")
            .arg(file, path(p.other), p.reason);
    case Kind::FileNotWritable:
        //: %1 is the kept file.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (the file is read-only, or "
                                                      "another user's, so it may not be written over).")
            .arg(file);
    case Kind::FolderNotSynced:
        //: %1 is the kept file, %2 the system's reason.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (the new file is in place, but its "
                                                      "folder could not be written out to the disk: %2).")
            .arg(file, p.reason);
    case Kind::WriteFailed:
        //: %1 is the kept file, %2 the system's reason.
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (%2).").arg(file, p.reason);
    default:
        return QCoreApplication::translate("keeping", "The reading cannot be saved to \"%1\" (the file is left as it was found).")
            .arg(file);
    }
}

} // namespace

QString told(const Problem& p, bool forTerminal)
{
    struct Plain {
        bool before = plainPaths;
        explicit Plain(bool on) { plainPaths = on; }
        ~Plain() { plainPaths = before; }
    } plain(forTerminal);
    const QString paragraph = QStringLiteral("\n\n");
    switch (p.kind) {
    case Kind::LockName:
    case Kind::NotUtf8Name:
    case Kind::LinkToNotUtf8Name:
    case Kind::NamesAFolder:
    case Kind::WindowsDevice:
    case Kind::WindowsStream:
    case Kind::NotAllowedOnWindows:
    case Kind::ShareUnreachable:
    case Kind::NameTooLong:
    case Kind::Unreadable:
    case Kind::NotAFile:
    case Kind::TooLarge:
    case Kind::MissingKey:
    case Kind::NotNumeric:
    case Kind::OutOfRange:
    case Kind::TextTooLarge:
    case Kind::Encoding:
    case Kind::Binary:
    case Kind::PathTooLong:
    case Kind::FolderNameTooLong:
    case Kind::ForeignLink:
        return refusedFile(p) + paragraph + then(p);
    case Kind::AnotherUsersMeter:
        if (p.number > 0)
            //: %1 is the program's name, %2 its process ID, %3 the user who
            //: runs it (a login name, or a number), %4 the kept file, %5 its lock file.
            return QCoreApplication::translate("keeping", "Another %1 (process %2), run by the user %3, is already running and "
                                                          "keeping its reading in \"%4\" (its lock file is \"%5\").\n\n"
                                                          "Only one meter at a time may keep a file, so that no counting is lost: "
                                                          "this one does not start. Ask %3 to end that one, or keep this reading "
                                                          "in another file.")
                .arg(program())
                .arg(p.number)
                .arg(p.value, path(p.path), path(p.other));
        //: %1 is the program's name, %2 the user who runs it (a login name, or
        //: a number), %3 the kept file, %4 its lock file.
        return QCoreApplication::translate("keeping", "Another %1, run by the user %2, is already running and keeping its "
                                                      "reading in \"%3\" (its lock file is \"%4\").\n\n"
                                                      "Only one meter at a time may keep a file, so that no counting is lost: "
                                                      "this one does not start. Ask %2 to end that one, or keep this reading "
                                                      "in another file.")
            .arg(program(), p.value, path(p.path), path(p.other));
    case Kind::SecondLockLost:
        if (p.reason.isEmpty())
            //: On the standard error. %1 is the kept file, %2 the folder.
            return QCoreApplication::translate("keeping", "The meter keeping \"%1\" holds its lock file, but could not also lock "
                                                          "the file in \"%2\", which is not a folder of this user's alone: "
                                                          "should its lock file be removed while it runs, a second meter could "
                                                          "start on the file.")
                .arg(path(p.path), path(p.other));
        //: On the standard error. %1 is the kept file, %2 the folder, %3 the
        //: system's reason.
        return QCoreApplication::translate("keeping", "The meter keeping \"%1\" holds its lock file, but could not also lock the "
                                                      "file in \"%2\" (%3): should its lock file be removed while it runs, a "
                                                      "second meter could start on the file.")
            .arg(path(p.path), path(p.other), p.reason);
    case Kind::AnotherMeter:
        if (p.number > 0)
            //: %1 is the program's name, %2 its process ID, %3 the kept file, %4 its lock file.
            return QCoreApplication::translate("keeping", "Another %1 (process %2) is already running and keeping its reading in "
                                                          "\"%3\" (its lock file is \"%4\").\n\n"
                                                          "Only one meter at a time may keep a file, so that no counting is lost: "
                                                          "this one does not start. End the other one first, or keep this reading "
                                                          "in another file.")
                .arg(program())
                .arg(p.number)
                .arg(path(p.path), path(p.other));
        //: %1 is the program's name, %2 the kept file, %3 its lock file.
        return QCoreApplication::translate("keeping", "Another %1 is already running and keeping its reading in \"%2\" (its lock "
                                                      "file is \"%3\").\n\n"
                                                      "Only one meter at a time may keep a file, so that no counting is lost: "
                                                      "this one does not start. End the other one first, or keep this reading "
                                                      "in another file.")
            .arg(program(), path(p.path), path(p.other));
    case Kind::ForeignEmpty:
    case Kind::ForeignText:
    case Kind::ForeignOwner:
    case Kind::ForeignLocked:
        return foreignLock(p) + paragraph
            + QCoreApplication::translate("keeping", "This meter does not start. Keep the reading in a file of another name.");
    case Kind::NoLocking:
        //: %1 is the kept file, %2 the system's reason.
        return QCoreApplication::translate("keeping", "The folder of \"%1\" is on a file system that cannot lock files (%2), as a "
                                                      "network folder without its lock service cannot, so this meter could not "
                                                      "keep a second one off the file.\n\nThis meter does not start. Keep the "
                                                      "reading in a folder on this computer's own disk, or have file locking "
                                                      "turned on where the folder is.")
            .arg(path(p.path), p.reason);
    case Kind::LockCannotOpen:
    case Kind::LockSymbolicLink:
    case Kind::LockNotAFile:
    case Kind::LockReplaced:
    case Kind::LockCannotLock:
    case Kind::LockCannotMake:
        return unusableLock(p) + paragraph
            + QCoreApplication::translate("keeping", "This meter does not start. Remove what is in its place, or keep the reading "
                                                     "in another file.");
    case Kind::LeftAsFound:
    case Kind::AnotherMeterNow:
    case Kind::NoLockFile:
    case Kind::FolderCannotBeMade:
    case Kind::WriteFailed:
    case Kind::WouldBeTooLarge:
    case Kind::FolderNotWritable:
    case Kind::FileNotWritable:
    case Kind::FolderNotSynced:
        return failedSave(p);
    case Kind::ChangedElsewhere:
        //: Told once. %1 is the kept file, %2 the new file beside it, %3 the
        //: same for the command line.
        return QCoreApplication::translate("keeping", "\"%1\" has been written by another meter or program since this meter last "
                                                      "read or saved it, so this meter does not save over it: what it holds now "
                                                      "stays as it is.\n\nThis meter keeps its own reading in \"%2\" from now on. "
                                                      "To go on from that reading later, start the meter with "
                                                      "--keep-reading=\"%3\".")
            // Copied from the box, the command must hold no marks.
            .arg(path(p.path), path(p.other), QDir::toNativeSeparators(p.other));
    case Kind::ChangedNotSaved:
        if (p.other.isEmpty() || p.reason.isEmpty())
            //: Told once. %1 is the kept file.
            return QCoreApplication::translate("keeping", "\"%1\" has been written by another meter or program since this meter "
                                                          "last read or saved it, so this meter does not save over it: what it "
                                                          "holds now stays as it is.\n\nNor can this meter keep its own reading "
                                                          "in a new file beside it, so it saves nothing more this run.")
                .arg(path(p.path));
        //: Told once. %1 is the kept file, %2 the new file beside it, %3 the
        //: system's reason.
        return QCoreApplication::translate("keeping", "\"%1\" has been written by another meter or program since this meter last "
                                                      "read or saved it, so this meter does not save over it: what it holds now "
                                                      "stays as it is.\n\nNor can this meter keep its own reading in \"%2\" "
                                                      "(%3), so it saves nothing more this run.")
            .arg(path(p.path), path(p.other), p.reason);
    }
    return {};
}

} // namespace keeping_messages
