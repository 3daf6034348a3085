// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/meter.h"
#include "meter/profile.h"

#include <QByteArray>
#include <QString>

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
    // ends. Gives, in words for the user, why this meter may not keep the
    // file; nothing when it may. Where no lock file can be made at all (a
    // read-only folder), saving would fail as well: each save tries the
    // lock again first and is refused without it.
    QString lock();

    // The kept reading (zero when there is no file yet), or what is wrong
    // with the file, in words for the user. What a file whose text cannot be
    // used held is first copied beside it, so that saving over it loses
    // nothing; where that cannot be done, or the file is not one to write
    // over at all, keeps() turns false.
    std::variant<meter::Reading, QString> load();

    // The reminder's settings that the last load found beside a usable
    // reading, as written; none that were missing.
    const meter::profile::Reminder& keptReminder() const { return reminderFound; }

    // Whether the reading may be saved into the file.
    bool keeps() const { return mayWrite; }

    // Writes the reading in, keeping whatever else the file holds; the old
    // file stays whole until the new one has been written out completely.
    // Gives what went wrong, in words for the user, or nothing.
    // The reminder's settings given are written beside it.
    QString save(const meter::Reading& reading, const meter::profile::Reminder& reminder = {});

private:
    struct Copy {
        QString path;      // where the bytes went
        QString failure;   // or why they could not be copied
    };
    // Copies unusable bytes beside the file, under a name not used yet.
    Copy keepAside(const QByteArray& bytes);

    // The file itself, through any links, where it is or will be.
    QString target() const;
    // Why the file's name, where it leads or where it is, is not one to keep
    // a reading in.
    QString nameProblem() const;

    QString filePath;
    std::unique_ptr<keeping::Writer> writer;
    std::unique_ptr<keeping::HeldLock> lockHeld;
    bool lockWanted = false;   // lock() was asked for: no save without the lock
    QString lockMissing;       // why none could be made, where none can be made at all
    bool mayWrite = true;
    std::optional<QByteArray> keptAside;   // the unusable bytes already copied
    meter::profile::Reminder reminderFound;
};

} // namespace keeping
