// SPDX-License-Identifier: GPL-3.0-or-later
#include "keeping/saver.h"

#include "keeping/reading_store.h"

#include <QThread>

namespace keeping {

Saver::Saver(std::unique_ptr<ReadingStore> store, QObject* parent)
    : QObject(parent), kept(std::move(store))
{
    thread = QThread::create([this] { run(); });
    thread->setObjectName(QStringLiteral("saver"));
    thread->start();
    // No thread to be had (a process limit, little memory): every save is
    // then made at once on the caller's thread, as slow as the disk is.
    if (!thread->isRunning()) {
        delete thread;
        thread = nullptr;
    }
}

Saver::~Saver()
{
    {
        const QMutexLocker lock(&mutex);
        stopping = true;
        wake.wakeAll();
    }
    if (thread) {
        thread->wait();
        delete thread;
    }
}

void Saver::save(const meter::Reading& reading, const meter::profile::Reminder& reminder)
{
    if (!thread) {
        if (const auto failure = kept->save(reading, reminder))
            // Told as from the thread: after the caller is done.
            QMetaObject::invokeMethod(this, [this, why = *failure] { emit failed(why); }, Qt::QueuedConnection);
        return;
    }
    const QMutexLocker lock(&mutex);
    waiting = Kept{reading, reminder};
    wake.wakeAll();
}

std::optional<Problem> Saver::saveNow(const meter::Reading& reading, const meter::profile::Reminder& reminder)
{
    {
        QMutexLocker lock(&mutex);
        // Older than this one: it need not be written any more.
        waiting.reset();
        while (busy)
            done.wait(&mutex);
    }
    // Only this thread asks for saves, so the saver stays idle meanwhile.
    return kept->save(reading, reminder);
}

void Saver::run()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        while (!waiting && !stopping)
            wake.wait(&mutex);
        if (!waiting)
            return;
        const Kept next = std::move(*waiting);
        waiting.reset();
        busy = true;
        lock.unlock();
        const std::optional<Problem> failure = kept->save(next.reading, next.reminder);
        lock.relock();
        busy = false;
        done.wakeAll();
        if (failure) {
            lock.unlock();
            emit failed(*failure);
            lock.relock();
        }
    }
}

} // namespace keeping
