// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keeping/problem.h"
#include "meter/meter.h"
#include "meter/profile.h"

#include <QByteArray>
#include <QString>

#include "keeping/file_system.h"

#include <memory>
#include <optional>
#include <variant>

class QIODevice;

namespace keeping {

class HeldLock;

// How a save puts the new file's bytes out; tests put one in that fails.
class Writer {
public:
    virtual ~Writer() = default;
    virtual qint64 write(QIODevice& file, const QByteArray& bytes);
    // Between writing the new file out and putting it in place.
    virtual void beforeCommit() {}
};

// Keeps the reading in a profile file between runs.
class ReadingStore {
public:
    explicit ReadingStore(QString path, std::unique_ptr<keeping::Writer> writer = {});
    ~ReadingStore();

    // Velto.ini in the user's application data folder; empty where the
    // user has no home folder.
    static QString defaultPath();

    const QString& path() const { return filePath; }

    // Makes this the only running meter that keeps the file, with a kernel
    // lock on a lock file beside it, which goes with the process however it
    // ends. Gives why this meter may not keep the file; nothing when it may.
    // Where no lock file can be made at all (a read-only folder), saving
    // would fail as well: each save tries the lock again first and is
    // refused without it.
    std::optional<Problem> lock();

    // What the last lock() took without: the second lock, in a folder of
    // this user's alone (SecondLockLost). The first still keeps a second
    // meter off; this is for the standard error, where a report shows it.
    const std::optional<Problem>& lockedWithout() const { return secondLockLost; }

    // The kept reading (zero when there is no file yet), or what is wrong
    // with the file and what the meter does now. What a file whose text
    // cannot be used held is first copied beside it, so that saving over it
    // loses nothing; where that cannot be done, or the file is not one to
    // write over at all, keeps() turns false.
    std::variant<meter::Reading, Problem> load();

    // The reminder's settings that the last load found beside a usable
    // reading, as written; none that were missing.
    const meter::profile::Reminder& keptReminder() const { return reminderFound; }

    // Whether the reading may be saved into the file.
    bool keeps() const { return mayWrite; }

    // Writes the reading in, keeping whatever else the file holds; the old
    // file stays whole until the new one has been written out completely.
    // A file that someone else has written since this meter last read or
    // saved it is never saved over: the reading goes into a new file beside
    // it (ChangedElsewhere, once), which is kept from then on. The
    // reminder's settings given are written beside it. Gives what went
    // wrong, or nothing.
    std::optional<Problem> save(const meter::Reading& reading, const meter::profile::Reminder& reminder = {});

private:
    struct Copy {
        QString path;      // where the bytes went, or were to go
        QString failure;   // why they could not be copied there
        bool noName = false;   // no name left for a copy
    };
    // Copies unusable bytes beside the file, under a name not used yet.
    Copy keepAside(const QByteArray& bytes);

    // The file itself, through any links, where it is or will be.
    QString target() const;
    // Why the file's name, where it leads or where it is, is not one to keep
    // a reading in.
    std::optional<Problem> nameProblem() const;
    // `p` about this file.
    Problem about(Problem p) const;

    QString filePath;
    std::unique_ptr<keeping::Writer> writer;
    std::unique_ptr<keeping::HeldLock> lockHeld;
    bool lockWanted = false;   // lock() was asked for: no save without the lock
    std::optional<Problem> lockMissing;   // why none could be made, where none can be made at all
    std::optional<Problem> secondLockLost;
    bool mayWrite = true;
    std::optional<QByteArray> keptAside;   // the unusable bytes already copied
    meter::profile::Reminder reminderFound;
    // The file as this meter last read or wrote it: what a save may replace.
    bool seen = false;
    std::optional<keeping::Stamp> known;
    QByteArray knownBytes;
    // Keeps the reading in a new file beside this one from now on.
    std::optional<Problem> keepApart(const meter::Reading& reading, const meter::profile::Reminder& reminder);
};

} // namespace keeping
