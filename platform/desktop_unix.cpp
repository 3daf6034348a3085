// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include "platform/x11_window.h"

#include <QApplication>
#include <QEvent>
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

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Clears the urgency hint once the user has come to the window: ICCCM
// leaves that to the program, unlike Qt's _NET_WM_STATE_DEMANDS_ATTENTION.
class UrgentUntilActive : public QObject {
public:
    static constexpr QLatin1StringView name{"urgent until active"};

    explicit UrgentUntilActive(QWidget* window) : QObject(window)
    {
        setObjectName(name);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide) {
            x11::setUrgent(static_cast<QWidget*>(watched), false);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void withoutControlBox(QWidget* window)
{
    if (onX11())
        x11::titleBarOnly(window);
}

void withFixedFrame(QWidget*)
{
    // Qt's xcb plugin gives a fixed-size window equal minimum and maximum
    // size hints, from which X11 window managers offer neither.
}

void refuseActivationWhileShown(QWidget* window, std::chrono::milliseconds settled)
{
    // Qt's _NET_WM_USER_TIME 0 alone is not enough: window managers that
    // focus every new window ignore it (see x11::appearUnasked()).
    if (onX11())
        x11::appearUnasked(window, settled);
}

bool mayBeOutOfSight(QWidget* window)
{
    // Qt reads the window manager's iconic state.
    return window->isMinimized();
}

void restoreWithoutActivating(QWidget* window)
{
    // Mapped again from its icon, which keeps what the window manager holds
    // for it (above, on every workspace), where a withdrawn window shown
    // anew would be taken over before Qt sets its states again. The input
    // hint keeps the keyboard from it where the window manager activates a
    // window mapped from its icon (openbox).
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void toWorkspaceInFront(QWidget* window)
{
    if (onX11())
        x11::toCurrentWorkspace(window);
}

void reachedByUser(QWidget* window)
{
    if (onX11())
        x11::reachedByUser(window);
}

void askForAttention(QWidget* window)
{
    if (window->isActiveWindow())
        return;
    QApplication::alert(window);
    if (onX11() && !window->findChild<QObject*>(UrgentUntilActive::name, Qt::FindDirectChildrenOnly)) {
        x11::setUrgent(window, true);
        new UrgentUntilActive(window);
    }
}

void bringForward(QWidget* window, const QByteArray& startupId)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    if (onX11())
        x11::activateForUser(window, startupId);
    else
        window->activateWindow();
}

bool topmostHonoured()
{
    if (onWayland())
        return false;
    return !onX11() || x11::keepsAbove();
}

bool beepHeard()
{
    return !onWayland();
}

bool x11SessionOffered()
{
    return !onX11() && !qEnvironmentVariableIsEmpty("DISPLAY");
}

void tell(const QString& text, bool isError)
{
    std::fputs(qPrintable(text), isError ? stderr : stdout);
    std::fflush(isError ? stderr : stdout);
}

void mention(const QString& text, bool isError)
{
    tell(text, isError);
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
