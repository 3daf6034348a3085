// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs between desktops; desktop_unix.cpp and desktop_windows.cpp
// hold the two sides.

#include <QString>

#include <chrono>
#include <memory>

class QDialog;

class QWidget;

namespace platform {

// Before the application object exists: tunes the X11 connection, and under
// Wayland, where compositors ignore an application's always-on-top request,
// prefers XWayland when the session offers it and the user has not chosen a
// platform.
void prepareApplication(int argc, char** argv);

// Marks the program as running until it ends, so that the Windows installer
// and uninstaller can tell (a named mutex there; nothing elsewhere). First
// thing at start-up.
void markRunning();

// Keeps a window above all ordinary windows without moving or resizing it.
// Call before the window is first shown.
void makeTopmost(QWidget* window);

// For a window made with Qt::CustomizeWindowHint | Qt::WindowTitleHint: a
// title bar with no window menu and no minimise, maximise or close button,
// the border kept sizable, asked of the window manager in every way it may
// read it. Call once the window's flags are set, before it is first shown.
void withoutControlBox(QWidget* window);

// For a window of a fixed size whose native window exists (from its
// showEvent()): a border the user can neither drag nor maximise, where the
// desktop would otherwise offer both (Qt gives every Windows window a sizing
// border). Its client area keeps its size.
void withFixedFrame(QWidget* window);

// For a window with Qt::WA_ShowWithoutActivating about to be shown: where
// the window manager may activate it all the same (Wine's desktop under an
// X11 window manager), it refuses activation until `settled` has passed,
// time enough for the window manager's decision. Nothing where Qt's own
// request is enough.
void refuseActivationWhileShown(QWidget* window, std::chrono::milliseconds settled);

// Whether a shown window may be out of the user's sight: minimised, or,
// where the window manager may hide it without the program being told
// (Wine's windows without a minimise box, which an X11 window manager
// iconifies all the same), anything but the active window.
bool mayBeOutOfSight(QWidget* window);

// Brings a window that may be out of sight back without activating it, to
// be shown again (after refuseActivationWhileShown()): window managers
// (openbox among them) activate a window that maps itself from its icon,
// and Windows (Wine) one that is restored.
void restoreWithoutActivating(QWidget* window);

// Where the desktop has workspaces: moves a window that is on another one
// than the user's to theirs, as a due reminder is brought to the front.
void toWorkspaceInFront(QWidget* window);

// The user has come to a window shown after refuseActivationWhileShown()
// (a click on it, a request of theirs): it takes the keyboard like any
// other window from now on.
void reachedByUser(QWidget* window);

// Asks the desktop to draw the user's eye to a window that has appeared
// without the keyboard (the taskbar button flashes, the window is marked
// urgent for the window manager) until the user activates it.
void askForAttention(QWidget* window);

// Brings the window to the user for a second start of the program, which
// asked for it: restored if minimised, raised and activated where the
// desktop allows, with the second start's startup id (DESKTOP_STARTUP_ID)
// on X11. On Windows the second start allows the activation.
void bringForward(QWidget* window, const QByteArray& startupId);

// Whether the running desktop honours makeTopmost(): Wayland compositors
// ignore it, and an X11 window manager may not support it.
bool topmostHonoured();

// Whether QApplication::beep() is heard: Wayland gives a program no bell
// to ring.
bool beepHeard();

// Whether an X11 session (XWayland) is at hand though the program runs
// without it, so that starting it there would help.
bool x11SessionOffered();

// Tells the user what the command line asked for (help, the version) or what
// is wrong with it, before any window exists: on the terminal or console the
// program was started from, or, for a Windows program started from neither,
// in a box, which makes its own application object when there is none.
void tell(const QString& text, bool isError);

// As tell(), for what asks nothing of the user: a Windows program started
// from neither a console nor a terminal says it nowhere, rather than in a
// box to be closed.
void mention(const QString& text, bool isError);

#ifdef Q_OS_WIN
// The box tell() shows when there is no console to write to, not yet shown.
std::unique_ptr<QDialog> tellBox(const QString& text, bool isError);
#endif

// The size, in points, of the dialog font the user chose, for windows drawn
// at the classic 8 pt: on Windows, 8 pt times its text-size setting;
// elsewhere the size of the desktop's own font, or 8 where the desktop
// states none.
qreal dialogPointSize();

} // namespace platform
