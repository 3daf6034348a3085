// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>

class QPushButton;

namespace reminder {

// Keys answer the reminder only once the user can have seen it. A reminder
// appears while the user may be typing elsewhere; a window manager that
// gives it the keyboard anyway would have the next Space or Return, meant
// for that other program, press OK before the message was read.
class KeysOnceSeen : public QObject {
public:
    // Long enough for a typist's keystrokes already on their way, which go
    // on for a few hundred milliseconds after anything appears, and for
    // reacting to a window one did not expect (about a quarter of a second
    // before a key could be aimed at it); short enough not to be noticed by
    // someone who looks up and answers.
    static constexpr std::chrono::milliseconds delay{500};
    // A window manager that activates a new window does so as it maps it;
    // a user who activates it (Alt+Tab, a click) has had to see it first.
    static constexpr std::chrono::milliseconds windowManagerActivation{150};

    // Watches the window and the button its keys go to, by a monotonic
    // clock in milliseconds (the system's, unless one is given).
    KeysOnceSeen(QWidget* window, QPushButton* button, std::function<qint64()> clock = {});

    // The window has just appeared (opened, brought back or restored) while
    // the user worked elsewhere: until `delay` has passed, or the user has
    // activated it, no key answers it.
    void appeared();

    // The user has brought it to the front: keys answer it at once.
    void activatedByUser() { byUser = true; }

    // Whether the window has been activated since it last appeared, by the
    // window manager or the user.
    bool activatedSinceAppearing() const { return activated; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool guarding() const;
    // Whether more than `span` has passed since the window appeared.
    bool appearedMoreThan(std::chrono::milliseconds span) const;

    QWidget* window;
    QPushButton* button;
    QElapsedTimer systemClock;
    std::function<qint64()> clock;
    std::optional<qint64> appearedAt;
    bool byUser = true;
    bool activated = false;
    // Keys pressed while guarding: their repeats, and a press that the X
    // server sends with its release as a repeat, answer nothing later.
    QSet<int> heldFromBefore;
    QHash<int, quint64> releasedAt;
};

} // namespace reminder
