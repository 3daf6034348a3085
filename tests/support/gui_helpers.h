// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the windows in tests.

#include "dialogs/message_box.h"
#include "main_window/frmVelto.h"
#include "reminder/frMessage.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace testing_support {

// How long a test waits for what the saver's thread does (a save, or the box
// that tells its failure): seconds on a loaded machine, more under Wine. The
// wait ends as soon as it is seen.
constexpr int saverWaitMs = 60000;

struct SeenBox {
    bool shown = false;   // or, with ScriptedBoxes, asked
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QFont textFont;   // as the box's text is drawn
    Qt::TextFormat textFormat = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
};

// Sizes and places as described, in twips: 15 to a pixel at 96 dpi.
inline QSize twips(int width, int height)
{
    return QSize(width / 15, height / 15);
}

inline QRect twips(int left, int top, int width, int height)
{
    return QRect(QPoint(left / 15, top / 15), twips(width, height));
}

// Whether text in `font` is drawn in the face and at the size of `expected`.
inline bool sameFace(const QFont& font, const QFont& expected)
{
    const QFontInfo a(font), b(expected);
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.bold() == b.bold();
}

// What `box` shows, as it draws it or would.
inline SeenBox seenIn(const QMessageBox& box)
{
    SeenBox seen;
    seen.shown = true;
    seen.title = box.windowTitle();
    // As it reads: the marks that let a long path wrap are not in it.
    seen.text = box.text().remove(QChar(0x200B));
    seen.icon = box.icon();
    seen.buttons = box.standardButtons();
    if (auto* d = box.defaultButton())
        seen.defaultButton = box.standardButton(d);
    if (auto* e = box.escapeButton())
        seen.escapeButton = box.standardButton(e);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        seen.textFont = label->font();
    seen.textFormat = box.textFormat();
    seen.modality = box.windowModality();
    return seen;
}

inline int& boxWaitGeneration()
{
    static int generation = 0;
    return generation;
}

// Waits (inside whatever modal loop is running) for the next message box
// shown, records what it shows and answers it with `answer`. A newer call
// cancels an older wait that saw no box. For what only a shown box does
// (keys, modality, drawing); ScriptedBoxes answers the others at once.
inline std::shared_ptr<SeenBox> answerNextBox(std::function<void(QMessageBox*)> answer)
{
    auto seen = std::make_shared<SeenBox>();
    const int generation = ++boxWaitGeneration();
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [seen, answer, generation, weak = std::weak_ptr(poll)](int triesLeft) {
        if (generation != boxWaitGeneration())
            return;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (auto next = weak.lock(); next && triesLeft > 0)
                QTimer::singleShot(10, [next, triesLeft] { (*next)(triesLeft - 1); });
            return;
        }
        *seen = seenIn(*box);
        answer(box);
    };
    QTimer::singleShot(10, [poll] { (*poll)(300); });
    return seen;
}

// Clicks `which`; a box without it is closed unanswered, for the test to
// fail on what it shows.
inline std::function<void(QMessageBox*)> press(QMessageBox::StandardButton which)
{
    return [which](QMessageBox* box) {
        if (QAbstractButton* button = box->button(which))
            button->click();
        else
            box->reject();
    };
}

inline std::function<void(QMessageBox*)> key(Qt::Key k)
{
    return [k](QMessageBox* box) { QTest::keyClick(box, k); };
}

// Answers every box dialogs::ask() opens while it lives, at once and
// without showing it, with `answer`, and records each as it would be shown.
// The boxes that open by themselves (reminder::openNote()) are shown as ever.
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(std::function<void(QMessageBox*)> answer)
        : answering([this, answer = std::move(answer)](QMessageBox& box) {
              seen.append(seenIn(box));
              answer(&box);
          })
    {
    }

    QList<SeenBox> seen;

private:
    dialogs::AnswerInstead answering;
};

// Runs the calls queued so far, such as a box that waits for the event
// that opens it to end.
inline void runQueued()
{
    QCoreApplication::sendPostedEvents();
}

// What a key held down sends to the focused widget of `window`, in pairs of
// a release and a press at the same time; under load Qt may not have read a
// press with its release and passes both on unflagged as repeats.
inline void sendHeldKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, bool flaggedAsRepeats)
{
    for (int i = 0; i < 10 && window->isVisible(); ++i) {
        for (auto type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, key, modifiers, QString(), flaggedAsRepeats);
            repeat.setTimestamp(quint64(1000 + 40 * i));
            QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &repeat);
        }
    }
    QApplication::processEvents();
}

// A click delivered to the top-level window, as a real mouse would, so that
// a modal box opened on the press swallows the release.
inline void realClick(QWidget* target)
{
    QWindow* window = target->window()->windowHandle();
    const QPoint at = target->mapTo(target->window(), target->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Runs what is there to run, without waiting: posted events and queued
// calls (and the modal loops they open, which answerNextBox() answers),
// deferred deletes, zero-time timers and what the window system has
// delivered, round after round until one delivers nothing. No time passes
// for it: what takes time, a test waits for by its condition (QTRY_VERIFY),
// or it moves the clock it gave.
inline void settle()
{
    struct Delivered : QObject {
        quint64 events = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++events;
            return false;
        }
    } delivered;
    QCoreApplication::instance()->installEventFilter(&delivered);
    // Bounded, for anything that posts itself anew at every turn.
    for (int round = 0; round < 1000; ++round) {
        const quint64 before = delivered.events;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (delivered.events == before)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&delivered);
}

// A main window whose ticks the test drives by hand, with a silent beep:
// by its clock, which stands still, no tick of its own ever falls due.
// `beforeShow` runs between creating and showing it.
inline frmVelto* openMainWindow(const std::function<void(frmVelto*)>& beforeShow = {})
{
    auto* w = new frmVelto;
    w->setBeep([] {});
    w->setClock([] { return qint64{0}; });
    if (beforeShow)
        beforeShow(w);
    w->show();
    return w;
}

// Runs the main window's timer handler n times, as n ticks would.
inline void tick(frmVelto* w, int n = 1)
{
    for (int i = 0; i < n; ++i)
        w->tick();
}

// Closes the reminder and the main window, if open, and lets them go.
inline void closeWindows(frmVelto* w)
{
    if (frMessage::instance())
        frMessage::instance()->close();
    delete w;
    settle();
}

} // namespace testing_support
