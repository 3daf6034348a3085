// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace main_window {

// What the reading's tooltip and accessible description tell beyond the
// window at rest, which they leave as it is: that the meter stands still
// though counting, because the interval box holds no number (the interval
// box's own say so too, which a screen reader speaks as the user empties
// it); and where the reading is kept. Without either, both are empty, as
// they always were.
class ReadingNotes {
    Q_DECLARE_TR_FUNCTIONS(ReadingNotes)

public:
    ReadingNotes(QWidget* reading, QWidget* intervalBox);

    void setKeptIn(const QString& path);
    void setStandingStill(bool still);

private:
    void show();

    QWidget* reading;
    QWidget* intervalBox;
    QString descriptions[2];   // the reading's and the box's own
    QString keptIn;
    bool standingStill = false;
};

} // namespace main_window
