// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace reminder {
class KeysOnceSeen;
}

// The always-on-top reminder. At most one exists; it takes its message once,
// when it is created, and is destroyed when it is closed.
class frMessage : public QWidget {
    Q_OBJECT

public:
    // Shows the open reminder again, or creates one showing this message.
    static frMessage* open(const QString& message);

    // The open reminder, if any.
    static frMessage* instance();

    // Restored and activated at the user's own request (closing the main
    // window), so that its keys answer it at once.
    void bringToUser();

    QLabel* messageLabel;
    QPushButton* okButton;

private:
    explicit frMessage(const QString& message);

    reminder::KeysOnceSeen* keys;

    static QPointer<frMessage> current;
};
