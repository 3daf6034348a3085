// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QObject>

#include <initializer_list>

class QLineEdit;

namespace main_window {

// The text cursor of these boxes stops blinking, and stays drawn, once the
// keyboard and the mouse have left them alone for `timeoutMs`; a key, a
// click, the focus or the window coming back starts it again. As GTK does:
// a blink wakes the program twice a second for as long as its window has the
// focus, which for a meter left open all day is most of the day.
class CursorBlink : public QObject {
public:
    static constexpr int defaultTimeoutMs = 10'000;

    CursorBlink(std::initializer_list<QLineEdit*> boxes, QObject* parent, int timeoutMs = defaultTimeoutMs);
    ~CursorBlink() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void blink(bool on);

    QBasicTimer idle;
    int timeoutMs;
    int flashTime;   // the desktop's
};

} // namespace main_window
