// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/profile.h"

#include <QObject>
#include <QString>

class QLineEdit;

namespace main_window {

class SavePolicy;

// The reminder's interval and message, kept with the reading: put back into
// their boxes at the start, written at every save of the reading, and saved
// when the user leaves a box whose text differs from the one kept. An
// interval the box would refuse is never written: a save takes the last one
// it accepted.
class KeptReminder : public QObject {
    Q_OBJECT

public:
    KeptReminder(QLineEdit* interval, QLineEdit* message, SavePolicy* saving);

    // Puts the kept settings into the boxes. Gives what to tell the user
    // when the kept interval is one the box would refuse (the box then keeps
    // its own); `file` is the kept file, as shown.
    QString restore(const meter::profile::Reminder& found, const QString& file);

    // What a save writes now.
    meter::profile::Reminder current();

signals:
    // A box was left holding what is not kept: it is time to save.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* intervalBox;
    QLineEdit* messageBox;
    SavePolicy* saving;
    QString interval;   // the last accepted, in the C locale
    meter::profile::Reminder saved;   // what the last save asked for wrote
};

} // namespace main_window
