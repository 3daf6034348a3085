// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/interval_guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace main_window {

IntervalGuard::IntervalGuard(QLineEdit* b, std::function<bool()> a, std::function<void()> t)
    : QObject(b), box(b), accepted(std::move(a)), tell(std::move(t))
{
    box->installEventFilter(this);
}

void IntervalGuard::left()
{
    if (box->text().isEmpty() || accepted() || pending)
        return;
    // The message waits until the press that moved the focus has been
    // swallowed: a modal box opened inside it would leave the pressed
    // button drawn down, and the click would land after the message.
    pending = true;
    qApp->installEventFilter(this);
    QMetaObject::invokeMethod(this, &IntervalGuard::refuse, Qt::QueuedConnection);
}

void IntervalGuard::refuse()
{
    qApp->removeEventFilter(this);
    if (!box->window()->isVisible()) {
        pending = false;
        return;
    }
    tell();
    box->clear();
    pending = false;
    box->setFocus(Qt::OtherFocusReason);
}

bool IntervalGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == box) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening the box's context menu
            // is not leaving the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && reason != Qt::MenuBarFocusReason)
                left();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Swallowed while the message waits to open (see left()).
        if (pending) {
            const auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() == box->window())
                return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace main_window
