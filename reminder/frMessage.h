// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminder/clock.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace reminder {
class KeysOnceSeen;
}

// The always-on-top reminder. At most one exists; it takes its message and
// its clock once, when it is created, and is destroyed when it is closed.
class frMessage : public QWidget {
    Q_OBJECT

public:
    // Shows the open reminder again, or creates one showing this message,
    // which tells by `clock` (the system's unless given) whether the user
    // can have seen it and when the window manager has had its say.
    static frMessage* open(const QString& message, reminder::Clock clock = {});

    // The open reminder, if any.
    static frMessage* instance();

    // Restored and activated at the user's own request (closing the main
    // window), so that its keys answer it at once.
    void bringToUser();

    QLabel* messageLabel;
    QPushButton* okButton;

private:
    frMessage(const QString& message, reminder::Clock clock);

    reminder::Clock clock;
    reminder::KeysOnceSeen* keys;

    static QPointer<frMessage> current;
};
