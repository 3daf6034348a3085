// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of an X11 window manager beyond what Qt asks.

#include <QByteArray>

class QWidget;

namespace platform::x11 {

// Whether the running window manager lists _NET_WM_STATE_ABOVE among the
// states it supports (_NET_SUPPORTED); without a window manager, or without
// that list, none keeps a window above the others.
bool keepsAbove();

// A title bar with neither a window menu nor minimise, maximise or close
// buttons, and the sizable border. Qt sends only the Motif functions for
// this, and window managers that read only the decorations (or both) draw
// every button. Again after anything that makes Qt rewrite the hint (a
// change of the window's flags).
void titleBarOnly(QWidget* window);

// Sets or clears the ICCCM urgency hint, which some window managers and
// panels show where they do not read _NET_WM_STATE_DEMANDS_ATTENTION.
void setUrgent(QWidget* window, bool urgent);

// Asks the window manager to activate the window for the user's action
// in another process: its time is taken from `startupId` ("..._TIME1234",
// as launchers pass it in DESKTOP_STARTUP_ID), or else the X server's time
// now, the moment of that action, and given as the window's user time
// and in _NET_ACTIVE_WINDOW, so that focus-stealing prevention lets it
// through.
void activateForUser(QWidget* window, const QByteArray& startupId);

} // namespace platform::x11
