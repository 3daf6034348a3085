// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong with the kept file, its name or its lock, as data: which
// problem, which paths, the system's reason. The user's words for it are
// made above this folder, one whole sentence for each problem.

#include <QString>
#include <QtGlobal>

namespace keeping {

// What stands at a name instead of a regular file.
enum class FileType { Folder, CharacterDevice, BlockDevice, Fifo, Socket, Other };

struct Problem {
    enum class Kind {
        // Why the kept file is not read, and not written over.
        LockName,           // its name ends as a lock file's does (`value`)
        NotUtf8Name,        // its name holds U+FFFD
        LinkToNotUtf8Name,  // it leads to `other`, whose name does
        NamesAFolder,       // it ends in `value` ("/", "/.", ...), so it names a folder
        WindowsDevice,      // Windows takes its name `value` for the device `key`
        WindowsStream,      // Windows takes its name for the data stream `key` inside the file `value`
        NotAllowedOnWindows,// it holds `value`, which Windows allows in no name
        ShareUnreachable,   // its network folder `other` cannot be reached
        NameTooLong,        // its name is `number` long, the folder takes `limit`
        Unreadable,         // `reason`
        NotAFile,           // it is, or leads to `other`, which is, `type`
        TooLarge,           // `number` bytes, more than `limit`
        MissingKey,         // `key` is missing from the section `value`
        NotNumeric,         // `key` holds `value`
        OutOfRange,         // `key` holds `value`, above `limit`
        TextTooLarge,       // more than `limit` bytes
        Encoding,           // written in `value`
        Binary,             // NUL bytes

        // Why this meter does not start; `other` is the lock file.
        AnotherMeter,       // it runs, as process `number` where that means something here
        ForeignEmpty,       // an empty file of someone else's is where the lock file goes
        ForeignText,        // a file that does not begin as a lock file does
        ForeignOwner,       // a file of another user's
        ForeignLocked,      // not a lock file, and locked by another program
        NoLocking,          // the file system keeps no locks (`reason`)
        LockCannotOpen,     // `reason`
        LockSymbolicLink,
        LockNotAFile,       // `type`
        LockReplaced,       // replaced again and again while being locked
        LockCannotLock,     // `reason`
        LockCannotMake,     // `reason`

        // Why a save did not keep the reading.
        LeftAsFound,        // the file was refused at the start
        AnotherMeterNow,    // another meter holds the lock now
        NoLockFile,         // no lock file `other` can be made (`reason`)
        FolderCannotBeMade,
        WriteFailed,        // `reason`
        WouldBeTooLarge,    // it would be `number` bytes, more than `limit`
        FolderNotWritable,  // its folder `other` may not be written in (`reason`)
        FileNotWritable,    // the file is read-only, or another user's
        FolderNotSynced,    // in place, but the folder was not written out (`reason`)
        // The file was written by someone else since this meter last read or
        // saved it: not saved over. The reading went to `other` instead,
        // where the meter keeps it from now on.
        ChangedElsewhere,
        ChangedNotSaved,    // the same, and `other` could not be written either (`reason`)

        // Added later, each in its group above by what it tells.
        AnotherUsersMeter,  // a meter of the user `value` runs, as process `number` where known
        PathTooLong,        // the path is `number` bytes long, the system takes `limit`
        FolderNameTooLong,  // its folder's name `value` is `number` long, the file system takes `limit`
        ForeignLink,        // `other` is a symbolic link of the user `value`'s in a folder anyone may write in
        // Not a refusal: the lock in `other`, the folder of this user's
        // alone, could not be taken as well (`reason`; none: the folder is
        // not this user's alone), told on the standard error.
        SecondLockLost,
    };
    // At the start, after the file was refused: what the meter does now.
    enum class Then {
        NotKept,          // starts at zero, leaves the file, keeps nothing this run
        StartsAtZero,     // an empty file: starts at zero and saves into it
        CopiedAside,      // what it held is in `copy`
        CopyFailed,       // it could not be copied to `copy` (`copyFailure`): nothing kept
        TooManyCopies,    // no name left for a copy: nothing kept
    };

    Kind kind = Kind::WriteFailed;
    QString path;      // the kept file
    QString other;     // a second path, as the kind says
    QString reason;    // the system's own words
    FileType type = FileType::Other;
    qint64 number = 0;
    qint64 limit = 0;
    QString key;
    QString value;
    Then then = Then::NotKept;
    QString copy;
    QString copyFailure;
};

} // namespace keeping
