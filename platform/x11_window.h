// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of an X11 window manager beyond what Qt asks.

#include <QByteArray>

#include <chrono>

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

// For a window that appears by itself while the user types elsewhere, just
// before it is mapped (new, or withdrawn from its icon): the states a window
// manager reads when it takes a window over, all in place before it does
// (above others where Qt keeps it so, no user time, normal, on every
// workspace), and no keyboard for it until the user reaches for it.
//
// The keyboard is kept from it by ICCCM's input hint, false (the "globally
// active" model with WM_TAKE_FOCUS): every window manager then leaves the
// focus where it is, and sends WM_TAKE_FOCUS instead where it would have
// focused the window; _NET_WM_USER_TIME 0 alone is ignored by those that
// focus every new window (fluxbox, icewm, i3). A WM_TAKE_FOCUS that comes
// `settled` after the map or later is the user's (Alt+Tab, a click, the
// window manager's focus keys) and takes the keyboard, as does a click on
// it. Where a window manager gives it the focus all the same within
// `settled`, the focus goes back to where it was.
void appearUnasked(QWidget* window, std::chrono::milliseconds settled);

// A window on some workspace other than the one the user is on (and not on
// all of them) is moved to that one.
void toCurrentWorkspace(QWidget* window);

// The user has come to the window: it takes the keyboard like any other.
void reachedByUser(QWidget* window);

} // namespace platform::x11
