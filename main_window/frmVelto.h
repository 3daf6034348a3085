// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/meter.h"
#include "meter/tick_schedule.h"
#include "reminder/clock.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace keeping {
class ReadingStore;
}

namespace main_window {
class ReadingNotes;
class SavePolicy;
}

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWindow;
class ReadingLabel;

// The main window: the reading, the reminder settings and the commands.
class frmVelto : public QWidget {
    Q_OBJECT

public:
    explicit frmVelto(QWidget* parent = nullptr);
    ~frmVelto() override;

    // Starts from the reading kept in this file and saves it there from now
    // on. Call before the window is shown.
    void keepReadingIn(std::unique_ptr<keeping::ReadingStore> store);

    static constexpr int timerPeriodMs = 100;

    // The reading and the Auto_On and Reset flags.
    meter::Meter state;

    // In the order of the design; their objectNames, which tests and screen
    // readers see, are the design's own (Command2, Label1, Text1, ...), given
    // where they are made.
    QPushButton* startButton;
    QLabel* intervalLabel;
    QLineEdit* intervalBox;        // minutes
    QLabel* reminderTextLabel;
    QPushButton* pauseButton;
    QLineEdit* reminderTextBox;
    QGroupBox* readingFrame;
    ReadingLabel* readingLabel;
    QPushButton* resetButton;
    QPushButton* exitButton;
    QTimer* tickTimer;

    // Replaces the system beep, e.g. to count beeps.
    void setBeep(std::function<void()> beep);
    // Replaces the monotonic clock (milliseconds) that paces the ticks, from
    // now on, and by which a reminder opened from now on tells whether it can
    // have been seen; an empty one puts the window's own back. Given
    // `timers` too, that reminder also waits by them for the window manager
    // (see reminder::Clock); else by the system's.
    void setClock(std::function<qint64()> clock, reminder::Clock::After timers = {});

public slots:
    // One tick of the meter, shown.
    void tick();
    // The tick timer's event: the ticks that fell due since the last one,
    // each in full (see `ticks`), then the timer set for the next that must
    // run.
    void onTickTimer();
    // For an end that leaves no room for questions (a signal, a lost
    // display): stops counting, saves and lets go of the kept file; a
    // failed save is told on the standard error only.
    void saveForTheEnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private slots:
    // The desktop session may end without closing the window first: the
    // reading is saved before the session manager is answered.
    void saveForTheSession();

private:
    // The constructor's steps.
    void createControls();
    void connectCommands();
    void startTicking();

    void showReading();
    void start();
    void pause();
    void askToReset();
    void intervalEdited();
    void showIntervalMessage();
    // What a save writes: zero once a reset is confirmed.
    meter::Reading keptReading() const;
    // Tells, beyond the window at rest, whether the meter stands still though
    // counting.
    void noteStandingStill();

    // One tick, but for showing the reading: a run of ticks caught up shows
    // it once, so that a screen reader hears one change, not hundreds.
    void tickUnshown();
    // How far ahead the next tick that must run at its own tenth is.
    std::optional<int> ticksAhead() const;

    std::function<void()> beep;
    // The clock that setClock() gave, for the reminders: they may outlive
    // the window, and so its own clock.
    reminder::Clock givenClock;
    main_window::SavePolicy* saving;
    std::unique_ptr<main_window::ReadingNotes> notes;
    QElapsedTimer elapsed;
    // The tick timer runs the tick every 100 ms in effect, but wakes the
    // program only when a tick does something that must be done at its own
    // tenth: not at all while every tick would do nothing (stopped, or the
    // interval box not a number), and, while nobody can see the window, only
    // for the next reset, reminder or whole minute. The ticks it let wait
    // run, each in full and in order, when it wakes, and before anything
    // changes what a tick does (a command, an edit of the interval) or reads
    // the reading.
    meter::TickSchedule ticks;
    // The interval as the ticks run so far found it: one run late uses the
    // interval of its own tenth, not an edit made after it.
    meter::Interval interval;
    QWindow* watchedWindow = nullptr;   // whose exposure decides the pace
    QString loadProblem;            // shown once the window is on screen
    bool centredInFrame = false;
    QPoint placedAt;
};
