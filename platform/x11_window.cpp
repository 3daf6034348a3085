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

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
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
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, above) != atoms + count;
}

void titleBarOnly(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    const uint32_t hints[5] = {hasFunctions | hasDecorations, functionResize | functionMove,
                               decorationBorder | decorationResizeHandle | decorationTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif, 32, 5,
                        hints);
    xcb_flush(c);
}

void setUrgent(QWidget* window, bool urgent)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    // WM_HINTS as Qt wrote it (input, initial state, group), with only the
    // urgency bit changed; nine 32-bit fields.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr));
    uint32_t hints[9] = {};
    if (reply && reply->format == 32) {
        const int length = std::min(xcb_get_property_value_length(reply.get()) / 4, 9);
        std::copy_n(static_cast<const uint32_t*>(xcb_get_property_value(reply.get())), length, hints);
    }
    const uint32_t flags = urgent ? hints[0] | urgencyHint : hints[0] & ~urgencyHint;
    if (flags == hints[0] && reply && reply->format == 32)
        return;
    hints[0] = flags;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_flush(c);
}

namespace {

uint32_t timeOf(const QByteArray& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const qulonglong time = startupId.mid(at + 5).toULongLong(&ok);
    return ok && time <= 0xFFFFFFFFu ? static_cast<uint32_t>(time) : 0;
}

// The server's time now, from a property change on a window of a
// connection of its own: Qt's connection reads its own events.
uint32_t serverTime()
{
    xcb_connection_t* c = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    uint32_t time = 0;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, w, rootOf(c), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(c);
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool property = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
            if (property)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (property)
                break;
        }
    }
    xcb_disconnect(c);
    return time;
}

} // namespace

void activateForUser(QWidget* window, const QByteArray& startupId)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    uint32_t time = timeOf(startupId);
    if (!time)
        time = serverTime();
    // Qt keeps the user time on a window of its own where it made one.
    xcb_window_t timeWindow = id;
    const xcb_atom_t timeWindowAtom = atom(c, "_NET_WM_USER_TIME_WINDOW");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, timeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4)
        timeWindow = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    if (time)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, timeWindow, atom(c, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32,
                            1, &time);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;   // from an application
    event.data.data32[1] = time;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace platform::x11
