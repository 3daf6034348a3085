// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmVelto.h"

#include "dialogs/message_box.h"
#include "identity.h"
#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"
#include "look/accessible.h"
#include "look/look.h"
#include "main_window/controls.h"
#include "main_window/cursor_blink.h"
#include "main_window/interval_guard.h"
#include "main_window/kept_reminder.h"
#include "main_window/layout.h"
#include "main_window/placement.h"
#include "main_window/reading_label.h"
#include "main_window/reading_notes.h"
#include "main_window/save_policy.h"
#include "main_window/typed_number.h"
#include "platform/desktop.h"
#include "reminder/frMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace layout = main_window::layout;

namespace {

// Centred on the screen's free area; a window larger than that keeps its
// top left on it, so that its title bar stays within reach.
QPoint centredWithin(QSize size, const QRect& area)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    return {std::max(placed.left(), area.left()), std::max(placed.top(), area.top())};
}

} // namespace

frmVelto::frmVelto(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      beep(QApplication::beep),
      saving(new main_window::SavePolicy(this, [this] { return bool(state.Auto_On); })),
      ticks(timerPeriodMs, {
          .clock = [this] { return elapsed.elapsed(); },
          .tick = [this] { tickUnshown(); },
          .caughtUp = [this] { showReading(); },
          .ahead = [this] { return ticksAhead(); },
          .wakeIn = [this](std::optional<std::int64_t> ms) {
              if (ms)
                  tickTimer->start(static_cast<int>(*ms));
              else
                  tickTimer->stop();
          },
      })
{
    look::presentAs("frmVelto", QAccessible::Window);
    setObjectName(QStringLiteral("frmVelto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(identity::name) + QStringLiteral(" - ") + QString::fromUtf8(identity::makerUrl));
    setWindowIcon(look::appIcon());
    setFont(look::dialogFont());

    createControls();
    main_window::placeControls(*this);
    connectCommands();

    if (const QScreen* s = screen())
        move(centredWithin(size(), s->availableGeometry()));
    placedAt = pos();

    showReading();
    startTicking();
}

frmVelto::~frmVelto() = default;

void frmVelto::createControls()
{
    using namespace main_window;
    const QFont large = look::dialogFont(12, true);

    //: The button that starts counting.
    startButton = makeButton(this, "Command2", tr("Start"), layout::startButton, font());
    //: Above the box for the reminder's interval, a whole number of minutes.
    intervalLabel = makeLabel(this, "Label1", tr("Reminder Interval (mins)"), layout::intervalLabel);
    intervalBox = makeTextBox(this, "Text1", QStringLiteral("5"), layout::intervalBox);
    //: Above the box for the text the reminder shows.
    reminderTextLabel = makeLabel(this, "Label2", tr("Reminder Message"), layout::reminderTextLabel);
    //: The button that stops counting.
    pauseButton = makeButton(this, "Command3", tr("Pause"), layout::pauseButton, font());
    //: The reminder's text until the user types another.
    reminderTextBox = makeTextBox(this, "Text2", tr("Remember to Save"), layout::reminderTextBox);
    //: The title over the reading 000000:00:00.0.
    readingFrame = makeReadingFrame(this, "Frame1", tr("Hours : Minutes : Seconds . Tenths"), layout::readingFrame, large);
    readingLabel = makeReading(readingFrame, "LblTimer", layout::readingLabel, look::dialogFont(24, true));
    //: The button that sets the reading back to zero, after a question. The
    //: English label ends in a blank, which a translation needs not.
    resetButton = makeButton(this, "Command1", tr("Reset "), layout::resetButton, large);
    //: The button that ends the program.
    exitButton = makeButton(this, "Command4", tr("Exit"), layout::exitButton, large);

    intervalLabel->setBuddy(intervalBox);
    reminderTextLabel->setBuddy(reminderTextBox);
    setTabOrder(intervalBox, reminderTextBox);
    setTabOrder(reminderTextBox, startButton);
    setTabOrder(startButton, pauseButton);
    setTabOrder(pauseButton, resetButton);
    setTabOrder(resetButton, exitButton);
    notes = std::make_unique<main_window::ReadingNotes>(readingLabel, intervalBox);
    intervalBox->setFocus();

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("Timer1"));
    // Each event is set for its own tick's tenth, so a timer's slip never
    // adds up. On Windows a precise timer is a multimedia timer, whose own
    // thread wakes and posts to this one for every tick; a coarse one is a
    // plain WM_TIMER, at most a clock tick (about 16 ms) late. Elsewhere a
    // precise one costs nothing more and keeps to the millisecond.
#ifdef Q_OS_WIN
    tickTimer->setTimerType(Qt::CoarseTimer);
#else
    tickTimer->setTimerType(Qt::PreciseTimer);
#endif
}

void frmVelto::connectCommands()
{
    connect(tickTimer, &QTimer::timeout, this, &frmVelto::onTickTimer);
    connect(startButton, &QPushButton::clicked, this, &frmVelto::start);
    connect(pauseButton, &QPushButton::clicked, this, &frmVelto::pause);
    connect(resetButton, &QPushButton::clicked, this, &frmVelto::askToReset);
    connect(intervalBox, &QLineEdit::textChanged, this, &frmVelto::intervalEdited);
    new main_window::CursorBlink({intervalBox, reminderTextBox}, this);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    new main_window::IntervalGuard(intervalBox, [this] { return main_window::accepted(interval); }, [this] { showIntervalMessage(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmVelto::saveForTheSession);
}

void frmVelto::startTicking()
{
    elapsed.start();
    interval = main_window::typedInterval(intervalBox->text(), locale());
    ticks.start();
}

std::optional<int> frmVelto::ticksAhead() const
{
    if (watchedWindow && watchedWindow->isExposed())
        return meter::ticksToMilestone(state, interval, 1);
    // Unseen, no tenth is drawn: the ticks may wait for the next one that
    // must not, at most a minute away while a file is kept (its save), else
    // an hour, so that the ticks run on the copy ahead stay few.
    const bool saves = saving->keeps();
    return meter::ticksToMilestone(state, interval, saves ? 600 : 36'000, saves);
}

void frmVelto::keepReadingIn(std::unique_ptr<keeping::ReadingStore> store)
{
    const auto loaded = store->load();
    if (const auto* reading = std::get_if<meter::Reading>(&loaded))
        static_cast<meter::Reading&>(state) = *reading;
    else
        loadProblem = keeping_messages::told(std::get<keeping::Problem>(loaded));
    if (store->keeps()) {
        notes->setKeptIn(store->path());
        auto* reminder = new main_window::KeptReminder(intervalBox, reminderTextBox, saving);
        connect(reminder, &main_window::KeptReminder::changed, this, [this] { saving->save(keptReading()); });
        if (const QString refused = reminder->restore(store->keptReminder(), keeping_messages::path(store->path()));
            !refused.isEmpty())
            loadProblem = refused;
        saving->keepReminderFrom([reminder] { return reminder->current(); });
        saving->keepIn(std::move(store));
    }
    showReading();
}

meter::Reading frmVelto::keptReading() const
{
    // A confirmed reset is kept at once, though the counters wait for the tick.
    return state.Reset ? meter::Reading{} : meter::Reading(state);
}

void frmVelto::saveForTheSession()
{
    // The session may go on (a save without logout, a logout cancelled):
    // so do the ticks, as planned.
    ticks.catchUp();
    saving->saveNow(keptReading());
}

void frmVelto::saveForTheEnd()
{
    ticks.stop();
    saving->saveForTheEnd(keptReading());
}

void frmVelto::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Centred by its client area until the window manager has framed it;
    // then once more, frame and all, unless it was placed elsewhere (as
    // with -geometry).
    if (centredInFrame || !isVisible() || !windowHandle() || windowHandle()->frameMargins().isNull())
        return;
    centredInFrame = true;
    if (const QScreen* s = screen(); s && pos() == placedAt)
        move(centredWithin(frameGeometry().size(), s->availableGeometry()));
}

void frmVelto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A fixed single border.
    platform::withFixedFrame(this);
    if (QWindow* window = windowHandle(); window != watchedWindow) {
        if (watchedWindow)
            watchedWindow->removeEventFilter(this);
        watchedWindow = window;
        watchedWindow->installEventFilter(this);
    }
    if (loadProblem.isEmpty())
        return;
    QMetaObject::invokeMethod(this, [this] {
        dialogs::ask(dialogs::Message(std::exchange(loadProblem, QString())), this);
    }, Qt::QueuedConnection);
}

void frmVelto::setBeep(std::function<void()> b)
{
    beep = std::move(b);
}

void frmVelto::setClock(std::function<qint64()> c, reminder::Clock::After timers)
{
    givenClock = {c, std::move(timers)};
    ticks.setClock(c ? std::move(c) : std::function<qint64()>([this] { return elapsed.elapsed(); }));
}

void frmVelto::onTickTimer()
{
    ticks.catchUp();
}

void frmVelto::showReading()
{
    readingLabel->setText(QString::fromLatin1(meter::readingText(state)));
}

void frmVelto::tick()
{
    tickUnshown();
    showReading();
}

void frmVelto::tickUnshown()
{
    const bool resetPending = state.Reset;
    const auto result = state.tick(interval);
    if (result.reminderDue) {
        frMessage::open(reminderTextBox->text(), givenClock);
        beep();
    }
    // A reset, and every whole minute counted, so that a crash loses at
    // most a minute.
    if (result.text && ((resetPending && !state.Reset) || (state.Seconds == 0 && state.Tenths == 0)))
        saving->save(keptReading());
}

void frmVelto::start()
{
    ticks.change([this] { state.Auto_On = true; });
    noteStandingStill();
}

void frmVelto::pause()
{
    ticks.change([this] {
        state.Auto_On = false;
        saving->save(keptReading());
    });
    noteStandingStill();
}

void frmVelto::noteStandingStill()
{
    // The tick's own gate: it does nothing while the text is no number.
    notes->setStandingStill(state.Auto_On && !interval);
}

void frmVelto::askToReset()
{
    //: Asked before Reset; the buttons are OK and Cancel. "WARNING" is its
    //: title, in capitals.
    dialogs::Message question(tr("This action will reset the Timer. Do you wish to continue?"),
                              QMessageBox::Warning, tr("WARNING"));
    question.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Ok;
    question.escapeButton = QMessageBox::Cancel;
    if (dialogs::ask(question, this) == QMessageBox::Ok) {
        ticks.change([this] {
            state.Reset = true;
            saving->save(keptReading());
        });
    }
    update();
}

void frmVelto::intervalEdited()
{
    ticks.change([this] { interval = main_window::typedInterval(intervalBox->text(), locale()); });
    noteStandingStill();
}


void frmVelto::showIntervalMessage()
{
    //: When the interval typed is not a whole number of minutes from %1 to
    //: %2 (1 and 59, in the locale's digits).
    const QString message = tr("Interval must be an integer between %1 and %2 mins.  Please Reenter a value.")
                                .arg(locale().toString(1), locale().toString(59));
    dialogs::ask(dialogs::Message(message, QMessageBox::NoIcon), this);
}

void frmVelto::closeEvent(QCloseEvent* event)
{
    // The window is deleted later; no tick may open a reminder meanwhile.
    // (Nothing cancels Exit: a failed last save offers Retry or Close.)
    ticks.stop();
    saving->saveAtExit(keptReading());
    // The reminder outlives this window, and the program runs until its OK:
    // out of sight, with no tick left to bring it back, it would be out of
    // reach.
    if (frMessage* reminder = frMessage::instance(); reminder && platform::mayBeOutOfSight(reminder))
        reminder->bringToUser();
    QWidget::closeEvent(event);
}

bool frmVelto::eventFilter(QObject* watched, QEvent* event)
{
    // Seen again, the reading is brought up to date at once; unseen, the
    // ticks may wait.
    if (event->type() == QEvent::Expose && watched == watchedWindow)
        ticks.catchUp();
    return QWidget::eventFilter(watched, event);
}
