// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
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

qreal dialogPointSize()
{
    const QFont desktop = QGuiApplication::font();
    // What Qt falls back on where no platform theme states a font (a bare X
    // server, a window manager without settings of its own).
    if (desktop == QFont(QStringLiteral("Sans Serif"), 9))
        return 8;
    const qreal points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF();
    // Beyond this, a window would no longer fit any screen.
    return std::clamp(points, 4.0, 48.0);
}

} // namespace platform
