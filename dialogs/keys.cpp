// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/keys.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QSet>

namespace {

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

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
        // The X server sends a repeat as a release and a press at the same
        // time; Qt tells it apart only when it has read both, which under
        // load it may not have.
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
};

} // namespace

namespace dialogs {

void pressOnReturn(QPushButton* button)
{
    // One filter per button, gone with it.
    button->installEventFilter(new ReturnPresses(button));
}

int execForFreshKeys(QDialog& box)
{
    HeldKeys guard;
    return box.exec();
}

} // namespace dialogs
