// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways the program is told to end from outside its windows:
// end_requests_unix.cpp and end_requests_windows.cpp hold the two sides.

#include <QObject>

class QSocketNotifier;

namespace platform {

// While one exists: SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a
// closed terminal, Ctrl+C) no longer end the program on the spot but arrive
// as received() from the event loop; and a lost X display is announced by
// displayLost() just before Qt ends the program, on the GUI thread, between
// events. At most one at a time.
class EndRequests : public QObject {
    Q_OBJECT

public:
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;

signals:
    void received(int signalNumber);
    // Nothing may be shown any more; the program ends right afterwards.
    void displayLost();

private:
    void readSignals();

    QSocketNotifier* notifier = nullptr;
};

} // namespace platform
