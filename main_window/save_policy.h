// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/meter.h"
#include "meter/profile.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace keeping {
class ReadingStore;
class Saver;
struct Problem;
} // namespace keeping

namespace main_window {

// When the kept reading is saved, and how the user hears that a save
// failed: while counting, once, without stopping anything; at the end,
// every time, with the choice to try again; at an end that leaves no room
// for questions, on the standard error.
class SavePolicy : public QObject {
    Q_OBJECT

public:
    // `counting` says whether the meter counts; the boxes belong to `window`.
    explicit SavePolicy(QWidget* window, std::function<bool()> counting = {});
    ~SavePolicy() override;

    // Saves into this store from now on.
    void keepIn(std::unique_ptr<keeping::ReadingStore> store);
    // Whether it saves at all.
    bool keeps() const { return saver != nullptr; }
    // Gives the reminder's settings that each save writes beside the reading.
    void keepReminderFrom(std::function<meter::profile::Reminder()> settings);

    // Asks for a save of the reading and returns at once; the saver writes it.
    void save(const meter::Reading& reading);
    // Saves before returning, as when the desktop session ends.
    void saveNow(const meter::Reading& reading);
    // The last save, which the user hears of whenever it fails.
    void saveAtExit(const meter::Reading& reading);
    // Saves and lets go of the file; a failure is told on the standard
    // error only.
    void saveForTheEnd(const meter::Reading& reading);

private:
    void reportFailure(const keeping::Problem& failure);

    QWidget* window;
    std::function<bool()> counting;
    std::function<meter::profile::Reminder()> reminder = [] { return meter::profile::Reminder{}; };
    std::unique_ptr<keeping::Saver> saver;
    bool failureTold = false;
    QPointer<QMessageBox> failureNote;
    bool changeReported = false;   // that the file was written by another, and where the reading went
};

} // namespace main_window
