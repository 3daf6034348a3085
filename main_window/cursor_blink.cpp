// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/cursor_blink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimerEvent>

namespace main_window {

// Filters the boxes' events without consuming them. Input or returning focus restores the blink
// and restarts the idle timer, whose expiry sets the application-wide flash time to 0. The value
// read at construction is the one restored; at 0 or below, the timer never starts.
CursorBlink::CursorBlink(std::initializer_list<QLineEdit*> boxes, QObject* parent, int timeout)
    : QObject(parent), timeoutMs(timeout), flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    for (QLineEdit* box : boxes)
        box->installEventFilter(this);
    if (flashTime > 0)
        idle.start(timeoutMs, this);
}

CursorBlink::~CursorBlink()
{
    // The style hint outlives this object, so a stopped blink would otherwise stay off throughout
    // the application.
    blink(true);
}

void CursorBlink::blink(bool on)
{
    // A line edit that blinks follows a change of the flash time at once.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int wanted = on ? flashTime : 0;
    if (hints->cursorFlashTime() != wanted)
        hints->setCursorFlashTime(wanted);
}

bool CursorBlink::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        if (flashTime > 0) {
            blink(true);
            idle.start(timeoutMs, this);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CursorBlink::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != idle.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // QBasicTimer repeats until stopped, so without this the idle program would keep waking every
    // timeoutMs.
    idle.stop();
    blink(false);
}

} // namespace main_window
