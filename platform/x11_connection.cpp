// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_connection.h"

#include "platform/end_requests.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace platform {

namespace {

EndRequests* current = nullptr;
QtMessageHandler previousHandler = nullptr;

// The xcb platform plugin logs this, then calls exit(1), when the X
// connection breaks. That message is the last moment at which the program
// is still whole and on its GUI thread; atexit() would come after Qt's own
// teardown has begun.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (current && type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))
        && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        EndRequests* requests = std::exchange(current, nullptr);
        emit requests->displayLost();
        current = requests;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void watchX11Connection(EndRequests* requests)
{
    if (requests) {
        Q_ASSERT(!current);
        current = requests;
        previousHandler = qInstallMessageHandler(watchMessages);
    } else {
        qInstallMessageHandler(previousHandler);
        current = nullptr;
    }
}

} // namespace platform
