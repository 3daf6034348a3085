// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace platform {

void prepareApplication(int argc, char** argv)
{
    // A window this small is cheaper to update over the X socket than
    // through shared memory, which costs a round trip per update.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void markRunning() {}

void makeTopmost(QWidget* window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

bool topmostHonoured()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void tell(const QString& text, bool isError)
{
    std::fputs(qPrintable(text), isError ? stderr : stdout);
    std::fflush(isError ? stderr : stdout);
}

} // namespace platform
