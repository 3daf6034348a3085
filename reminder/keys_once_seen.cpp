// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/keys_once_seen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace reminder {

// Filters the events of the window and its button, and swallows key events until the guard set by
// appeared() ends, by time or by a sign of the user. Without a call to appeared() nothing is held
// back, since `byUser` starts out true.
KeysOnceSeen::KeysOnceSeen(QWidget* w, QPushButton* b, std::function<qint64()> c)
    : QObject(w), window(w), button(b), clock(std::move(c))
{
    if (!clock) {
        systemClock.start();
        clock = [this] { return systemClock.elapsed(); };
    }
    window->installEventFilter(this);
    // After the button's own filters, so that this one sees the keys first.
    button->installEventFilter(this);
}

void KeysOnceSeen::appeared()
{
    appearedAt = clock();
    byUser = false;
    activated = false;
}

bool KeysOnceSeen::appearedMoreThan(std::chrono::milliseconds span) const
{
    // Strictly more: appeared at 1000 with a span of 500, a reading of 1500 still gives false and
    // 1501 gives true.
    return appearedAt && clock() - *appearedAt > span.count();
}

bool KeysOnceSeen::guarding() const
{
    return !byUser && appearedAt && !appearedMoreThan(delay);
}

bool KeysOnceSeen::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched != window)
            break;
        activated = true;
        // An activation within the first 150 ms is put down to the window manager: it is noted in
        // `activated`, but the guard stays up.
        if (appearedMoreThan(windowManagerActivation))
            byUser = true;
        break;
    case QEvent::MouseButtonPress:
        // A click anywhere on it (the label, the border's inside).
        byUser = true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (watched != button)
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (event->type() == QEvent::KeyRelease) {
            releasedAt.insert(k, key->timestamp());
            // The release of a swallowed press is swallowed too, even after the guard has ended.
            // The key stays in the set, so that the next press can still be compared with this
            // release.
            return heldFromBefore.contains(k);
        }
        if (guarding()) {
            heldFromBefore.insert(k);
            return true;
        }
        if (heldFromBefore.contains(k)) {
            // X11 auto-repeat can arrive as a release and a press with one timestamp, so equal
            // stamps mean the key is still down. A stamp of 0 tells nothing and is not compared.
            const bool repeat = key->isAutoRepeat() || (key->timestamp() != 0 && releasedAt.value(k) == key->timestamp());
            if (repeat)
                return true;
            heldFromBefore.remove(k);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace reminder
