// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace main_window {

// The interval box is not left holding an interval that is refused: the
// user is told, the box is emptied and takes the focus back. An empty box
// may be left.
class IntervalGuard : public QObject {
public:
    // `accepted` says whether the box's text may stay; `tell` tells the
    // user, in a modal box.
    IntervalGuard(QLineEdit* box, std::function<bool()> accepted, std::function<void()> tell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void left();
    void refuse();

    QLineEdit* box;
    std::function<bool()> accepted;
    std::function<void()> tell;
    bool pending = false;   // told once the press that left the box is swallowed
};

} // namespace main_window
