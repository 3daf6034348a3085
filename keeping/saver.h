// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keeping/problem.h"
#include "meter/meter.h"
#include "meter/profile.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <memory>
#include <optional>

class QThread;

namespace keeping {

class ReadingStore;

// Writes and syncs the kept file on a thread of its own: a slow disk (a USB
// stick, a network folder) must never hold up the meter's ticks. One save
// runs at a time, in the order asked for, and the last reading asked for is
// the one that ends up in the file.
class Saver : public QObject {
    Q_OBJECT

public:
    explicit Saver(std::unique_ptr<ReadingStore> store, QObject* parent = nullptr);
    // Waits for the saves asked for, then lets go of the store and its lock.
    ~Saver() override;

    // Returns at once (where no thread could be made for saving, once it is
    // saved). A reading asked for while another is being written
    // waits for it, and replaces any that is still waiting.
    void save(const meter::Reading& reading, const meter::profile::Reminder& reminder = {});

    // For the saves that matter most (Exit, the end of the session): waits
    // for the one being written, then writes this one. Gives what went
    // wrong, or nothing.
    std::optional<Problem> saveNow(const meter::Reading& reading, const meter::profile::Reminder& reminder = {});

signals:
    // A save asked for with save() failed; delivered on the owner's thread.
    void failed(const keeping::Problem& why);

private:
    void run();

    std::unique_ptr<ReadingStore> kept;
    QThread* thread = nullptr;   // none where the system would not give one
    QMutex mutex;
    QWaitCondition wake;   // something to save, or time to stop
    QWaitCondition done;   // a save has ended
    struct Kept {
        meter::Reading reading;
        meter::profile::Reminder reminder;
    };
    std::optional<Kept> waiting;
    bool busy = false;     // the thread is writing
    bool stopping = false;
};

} // namespace keeping
