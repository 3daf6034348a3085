// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_connection.h"

#include "platform/end_requests.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <cstring>

#include <utility>

namespace platform {

namespace {

EndRequests* current = nullptr;
QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
// Whether the logging rules (QT_LOGGING_RULES and the like) want plain
// warnings: they reach the handler below in any case, and are passed on
// only if so.
bool warningsWanted = true;

bool isPlainWarning(QtMsgType type, const QMessageLogContext& context)
{
    return type == QtWarningMsg && (!context.category || std::strcmp(context.category, "default") == 0);
}

void keepPlainWarnings(QLoggingCategory* category)
{
    if (previousFilter)
        previousFilter(category);
    if (std::strcmp(category->categoryName(), "default") == 0) {
        warningsWanted = category->isWarningEnabled();
        category->setEnabled(QtWarningMsg, true);
    }
}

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
    if (isPlainWarning(type, context) && !warningsWanted)
        return;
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
        // The warning is a plain qWarning(): rules that turn such warnings
        // off must not turn off the save.
        previousFilter = QLoggingCategory::installFilter(keepPlainWarnings);
    } else {
        QLoggingCategory::installFilter(previousFilter);
        qInstallMessageHandler(previousHandler);
        current = nullptr;
    }
}

} // namespace platform
