// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_window.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::x11 {

namespace {

// Talks to the X server over the connection Qt already holds, for what the window manager decides.
// Each public function fetches that connection first and, when there is none, returns without
// effect or answers false. Names become atoms before a property can be read or written. Queries
// block until their reply arrives, and Reply frees it on every way out; property changes only
// enter a buffer, so the functions that make them end with a flush.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection()
{
    // Null unless Qt runs on its xcb platform, so a Wayland or offscreen session ends here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 has the server create a name it doesn't know, so NONE comes back only when the request
    // itself fails.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Motif's hint: flags, functions, decorations, input mode, status.
enum : uint32_t {
    hasFunctions = 1u << 0,
    hasDecorations = 1u << 1,
    functionResize = 1u << 1,
    functionMove = 1u << 2,
    decorationBorder = 1u << 1,
    decorationResizeHandle = 1u << 2,
    decorationTitle = 1u << 3,
};

constexpr uint32_t urgencyHint = 1u << 8;   // ICCCM 4.1.2.4, XUrgencyHint

} // namespace

bool keepsAbove()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    const xcb_atom_t above = atom(c, "_NET_WM_STATE_ABOVE");
    if (supported == XCB_ATOM_NONE || above == XCB_ATOM_NONE)
        return false;
    // The list is long (some hundred atoms); read it whole.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, rootOf(c), supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    // A property that does not exist still gets a reply, with type NONE and format 0.
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 400 bytes are 100 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, above) != atoms + count;
}

void titleBarOnly(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    // Flags 3, functions 6, decorations 14. Bit 0 of the last two would mean "all except those
    // listed", so it stays clear.
    const uint32_t hints[5] = {hasFunctions | hasDecorations, functionResize | functionMove,
                               decorationBorder | decorationResizeHandle | decorationTitle, 0, 0};
    // winId() makes the native window if there is none yet; the property needs one to sit on.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif, 32, 5,
                        hints);
    xcb_flush(c);
}

void setUrgent(QWidget* window, bool urgent)
{
    xcb_connection_t* c = connection();
    // internalWinId() is 0 before the native window exists and, unlike winId(), does not create
    // it.
    if (!c || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    // WM_HINTS as Qt wrote it (input, initial state, group), with only the
    // urgency bit changed; nine 32-bit fields.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr));
    // Fields that a missing or shorter property does not supply stay 0.
    uint32_t hints[9] = {};
    if (reply && reply->format == 32) {
        const int length = std::min(xcb_get_property_value_length(reply.get()) / 4, 9);
        std::copy_n(static_cast<const uint32_t*>(xcb_get_property_value(reply.get())), length, hints);
    }
    // With flags 0x3, setting gives 0x103 and clearing gives 0x3 again; the other bits pass
    // through.
    const uint32_t flags = urgent ? hints[0] | urgencyHint : hints[0] & ~urgencyHint;
    if (flags == hints[0] && reply && reply->format == 32)
        return;
    hints[0] = flags;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_flush(c);
}

} // namespace platform::x11
