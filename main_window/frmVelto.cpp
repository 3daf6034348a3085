// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frmVelto.h"

#include "identity.h"
#include "keeping/reading_store.h"
#include "keeping/saver.h"
#include "look/look.h"
#include "main_window/accessible.h"
#include "main_window/layout.h"
#include "main_window/reading_label.h"
#include "platform/desktop.h"
#include "reminder/frMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace layout = main_window::layout;

namespace {

const QColor paleYellow(0xFF, 0xFF, 0xC0);

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(look::fitted(l->font(), {text}, geometry.width(), geometry.height()));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry,
                    const QFont& font)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    // Room for the bevel on either side.
    b->setFont(look::fitted(font, {text}, geometry.width() - 8, geometry.height() - 4));
    return b;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(geometry);
    return t;
}

// The frame around the reading, drawn as a plain rounded outline: the
// style's own frame is a picture whose loading would bring in every image
// format plugin at start-up.
class FrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Below the title, as the style itself places it.
        const int top = option->fontMetrics.height() + 3;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
};

// The widest texts the reading can show.
QStringList readingSamples()
{
    QStringList samples;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString d(QLatin1Char{digit});
        samples << d.repeated(6) + QLatin1Char(':') + d.repeated(2) + QLatin1Char(':')
                       + d.repeated(2) + QLatin1Char('.') + d;
    }
    return samples;
}

// Runs a modal box that only a fresh key press answers: the repeats of a key
// held when it opened (the Return that pressed Reset) would otherwise answer
// it before it is read.
int execForFreshKeys(QDialog& box)
{
    class HeldKeys : public QObject {
    public:
        HeldKeys() { qApp->installEventFilter(this); }
        ~HeldKeys() override { qApp->removeEventFilter(this); }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
                return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            const int k = key->key();
            // The X server sends a repeat as a release and a press at the
            // same time; Qt tells it apart only when it has read both, which
            // under load it may not have.
            bool repeat = key->isAutoRepeat();
            if (event->type() == QEvent::KeyRelease)
                releasedAt.insert(k, key->timestamp());
            else if (key->timestamp() != 0 && releasedAt.value(k) == key->timestamp())
                repeat = true;
            if (!repeat) {
                if (event->type() == QEvent::KeyPress)
                    pressedSinceOpening.insert(k);
                return false;
            }
            return !pressedSinceOpening.contains(k);
        }

    private:
        QSet<int> pressedSinceOpening;
        QHash<int, quint64> releasedAt;
    } guard;
    return box.exec();
}

} // namespace

frmVelto::frmVelto(QWidget* parent)
    // A fixed single border: on Windows a dialog frame, without the sizing
    // border that would let the window be maximised or resized.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      beep(platform::beep)
{
    main_window::installAccessibility();
    setObjectName(QStringLiteral("frmVelto"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(identity::name) + QStringLiteral(" - ") + QString::fromUtf8(identity::makerUrl));
    setWindowIcon(look::appIcon());
    setFont(look::dialogFont());
    setFixedSize(layout::window);

    const QFont large = look::dialogFont(12, true);

    Command2 = button(this, "Command2", QStringLiteral("Start"), layout::Command2, font());
    Label1 = label(this, "Label1", QStringLiteral("Reminder Interval (mins)"), layout::Label1);
    Text1 = textBox(this, "Text1", QStringLiteral("5"), layout::Text1);
    Label2 = label(this, "Label2", QStringLiteral("Reminder Message"), layout::Label2);
    Command3 = button(this, "Command3", QStringLiteral("Pause"), layout::Command3, font());
    Text2 = textBox(this, "Text2", QStringLiteral("Remember to Save"), layout::Text2);

    Frame1 = new QGroupBox(QStringLiteral("Hours : Minutes : Seconds . Tenths"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(layout::Frame1);
    Frame1->setFont(look::fitted(large, {Frame1->title()}, Frame1->width() - 16, 24));
    Frame1->setAutoFillBackground(true);
    auto* frameStyle = new FrameStyle;
    frameStyle->setParent(Frame1);
    Frame1->setStyle(frameStyle);
    QPalette yellow = Frame1->palette();
    yellow.setColor(QPalette::Window, paleYellow);
    // The background is fixed, so the text on it is too: a dark scheme's
    // light text would all but vanish on pale yellow.
    yellow.setColor(QPalette::WindowText, Qt::black);
    Frame1->setPalette(yellow);

    LblTimer = new ReadingLabel(QStringLiteral("000000:00:00.0"), Frame1);
    LblTimer->setObjectName(QStringLiteral("LblTimer"));
    LblTimer->setGeometry(layout::LblTimer);
    LblTimer->setPalette(yellow);
    LblTimer->setFont(look::fitted(look::dialogFont(24, true), readingSamples(),
                                       LblTimer->width(), LblTimer->height()));
    LblTimer->setAccessibleDescription(Frame1->title());

    Command1 = button(this, "Command1", QStringLiteral("Reset "), layout::Command1, large);
    Command4 = button(this, "Command4", QStringLiteral("Exit"), layout::Command4, large);

    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);
    setTabOrder(Command1, Command4);
    Text1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Precise timers keep their schedule; coarse ones may slip by up to 5 %.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);

    connect(Timer1, &QTimer::timeout, this, &frmVelto::Timer1_Due);
    connect(Command2, &QPushButton::clicked, this, [this] { state.Auto_On = true; });
    connect(Command3, &QPushButton::clicked, this, [this] {
        state.Auto_On = false;
        saveReading();
    });
    connect(Command1, &QPushButton::clicked, this, &frmVelto::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    Text1->installEventFilter(this);
    for (QPushButton* b : {Command2, Command3, Command1, Command4})
        b->installEventFilter(this);
    // The desktop session may end without closing the window first.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        if (saver)
            if (const QString failure = saver->saveNow(keptReading()); !failure.isEmpty())
                reportSaveFailure(failure);
    });

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    placedAt = pos();

    Form_Load();
    elapsed.start();
    clock = [this] { return elapsed.elapsed(); };
    pacer.start(clock());
    Timer1->start();
    pacedTimer = Timer1->timerId();
}

frmVelto::~frmVelto() = default;

void frmVelto::keepReadingIn(std::unique_ptr<ReadingStore> s)
{
    const auto loaded = s->load();
    if (const auto* reading = std::get_if<meter::Reading>(&loaded))
        static_cast<meter::Reading&>(state) = *reading;
    else
        loadProblem = std::get<QString>(loaded);
    if (s->keeps()) {
        saver = std::make_unique<keeping::Saver>(std::move(s));
        connect(saver.get(), &keeping::Saver::failed, this, &frmVelto::reportSaveFailure);
    }
    LblTimer->setText(QString::fromLatin1(meter::readingText(state)));
}

void frmVelto::saveReading()
{
    if (saver)
        saver->save(keptReading());
}

void frmVelto::reportSaveFailure(const QString& failure)
{
    if (saveFailureReported)
        return;
    saveFailureReported = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(identity::name),
                                failure + QStringLiteral("\n\nThe meter keeps counting. This is "
                                                         "reported only once."),
                                QMessageBox::Ok, this);
    box->setFont(font());
    // It quotes a file name, which may hold anything, markup included.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void frmVelto::saveAtExit()
{
    if (!saver)
        return;
    // The last save is the one that matters: its failure is told every
    // time, whatever was told before, and may be tried again.
    for (;;) {
        const QString failure = saver->saveNow(keptReading());
        if (failure.isEmpty())
            return;
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(identity::name),
                        failure + QStringLiteral("\n\nIf the program ends now, the reading %1 is not kept. "
                                                 "Try again, or close without saving?")
                                      .arg(QString::fromLatin1(meter::readingText(keptReading()))),
                        QMessageBox::Retry | QMessageBox::Close, this);
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Close);
        box.setFont(font());
        box.setTextFormat(Qt::PlainText);
        if (execForFreshKeys(box) != QMessageBox::Retry)
            return;
    }
}

meter::Reading frmVelto::keptReading() const
{
    // A confirmed reset is kept at once, though the counters wait for the tick.
    return state.Reset ? meter::Reading{} : meter::Reading(state);
}

void frmVelto::saveForTheEnd()
{
    Timer1->stop();
    if (!saver)
        return;
    const QString failure = saver->saveNow(keptReading());
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s: %s\n", identity::name, qPrintable(failure));
    saver.reset();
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
    if (const QScreen* s = screen(); s && pos() == placedAt) {
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmVelto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (loadProblem.isEmpty())
        return;
    QMetaObject::invokeMethod(this, [this] {
        const QString problem = std::exchange(loadProblem, QString());
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(identity::name), problem,
                        QMessageBox::Ok, this);
        box.setFont(font());
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::WindowModal);
        execForFreshKeys(box);
    }, Qt::QueuedConnection);
}

void frmVelto::setBeep(std::function<void()> b)
{
    beep = std::move(b);
}

void frmVelto::setClock(std::function<qint64()> c)
{
    clock = std::move(c);
    pacedTimer = -2;   // paced afresh from the next event
}

void frmVelto::Timer1_Due()
{
    const qint64 now = clock();
    if (Timer1->timerId() != pacedTimer) {
        // Started again: its first event is one tick.
        pacedTimer = Timer1->timerId();
        pacer.start(now - timerPeriodMs);
    }
    for (auto n = pacer.ticksAt(now); n > 0; --n)
        Timer1_Timer();
}

void frmVelto::Form_Load()
{
    LblTimer->setText(QString::fromLatin1(meter::readingText(state)));
    Timer1->setInterval(timerPeriodMs);
    numberFormat.decimalPoint = locale().decimalPoint().toStdString();
}

void frmVelto::Timer1_Timer()
{
    const bool resetPending = state.Reset;
    const auto result = state.tick(Text1->text().toStdString(), numberFormat);
    if (result.reminderDue) {
        frMessage::Show(Text2->text());
        beep();
    }
    if (result.text) {
        LblTimer->setText(QString::fromLatin1(*result.text));
        // A reset, and every whole minute counted, so that a crash loses at
        // most a minute.
        if ((resetPending && !state.Reset) || (state.Seconds == 0 && state.Tenths == 0))
            saveReading();
    }
}

void frmVelto::Command1_Click()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("WARNING"),
                    QStringLiteral("This action will reset the Timer. Do you wish to continue?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setFont(font());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::WindowModal);
    const int answer = execForFreshKeys(box) == QMessageBox::Ok ? 1 : 2;
    if (answer == 1) {
        state.Reset = true;
        saveReading();
    }
    update();
}

void frmVelto::Text1_LostFocus()
{
    const QString text = Text1->text();
    if (text.isEmpty())
        return;
    // Accepted only where the tick, which rounds the interval, will remind:
    // 59.5 is below 60 but rounds to 60, which no minute reaches.
    const auto value = meter::toDouble(text.toStdString(), numberFormat);
    if (value && *value >= 1 && *value < 60 && *meter::roundToInt16(*value) <= 59)
        return;
    if (intervalMessagePending)
        return;
    // The message waits until the press that moved the focus has been
    // swallowed: a modal box opened inside it would leave the pressed
    // button drawn down, and the click would land after the message.
    intervalMessagePending = true;
    qApp->installEventFilter(this);
    QMetaObject::invokeMethod(this, &frmVelto::showIntervalMessage, Qt::QueuedConnection);
}

void frmVelto::showIntervalMessage()
{
    qApp->removeEventFilter(this);
    if (!isVisible()) {
        intervalMessagePending = false;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(identity::name),
                    QStringLiteral("Interval must be an integer between 1 and 59 mins.  "
                                   "Please Reenter a value."),
                    QMessageBox::Ok, this);
    box.setFont(font());
    box.setWindowModality(Qt::WindowModal);
    execForFreshKeys(box);
    Text1->clear();
    intervalMessagePending = false;
    Text1->setFocus(Qt::OtherFocusReason);
}

void frmVelto::closeEvent(QCloseEvent* event)
{
    // The window is deleted later; no tick may open a reminder meanwhile.
    Timer1->stop();
    saveAtExit();
    // The reminder outlives this window, and the program runs until its OK:
    // minimised, with no tick left to bring it back, it would be out of reach.
    if (frMessage* reminder = frMessage::instance(); reminder && reminder->isMinimized()) {
        reminder->setWindowState((reminder->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        reminder->show();
        reminder->raise();
        reminder->activateWindow();
    }
    QWidget::closeEvent(event);
}

bool frmVelto::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == Text1) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening the box's context menu
            // is not leaving the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && reason != Qt::MenuBarFocusReason)
                Text1_LostFocus();
        }
        break;
    case QEvent::KeyPress:
        // Return and Enter press the focused button, as Space does, though
        // none of them is a default button.
        if (auto* b = qobject_cast<QPushButton*>(watched); b && b->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
                if (!key->isAutoRepeat())
                    b->click();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (intervalMessagePending) {
            const auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() == this)
                return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
