// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::x11 {

namespace {

// Replies from xcb are allocated with malloc and belong to the caller, so they must be released
// with std::free(), not delete. Reply below uses this as its deleter, which covers the early
// returns too; unique_ptr does not call it for a null reply.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Qt's own connection, so requests sent here keep their order with Qt's. It is borrowed and must
// not be disconnected. Null without a QGuiApplication or when Qt does not run on X11; the public
// functions below then return without doing anything.
xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's answer on each call. The 0 (only_if_exists) makes the server create a
// name it does not know yet, so XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The root of the first screen the server lists, or XCB_WINDOW_NONE if it lists none.
xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Motif's hint: flags, functions, decorations, input mode, status.
enum : uint32_t {
    // The same bit means different things in different fields: 1u << 1 is hasDecorations in the
    // flags, functionResize in the functions and decorationBorder in the decorations. A constant
    // must only go into the field it is named for.
    hasFunctions = 1u << 0,
    hasDecorations = 1u << 1,
    functionResize = 1u << 1,
    functionMove = 1u << 2,
    decorationBorder = 1u << 1,
    decorationResizeHandle = 1u << 2,
    decorationTitle = 1u << 3,
};

constexpr uint32_t urgencyHint = 1u << 8;   // ICCCM 4.1.2.4, XUrgencyHint
// inputHint and stateHint are bits of field 0 of WM_HINTS and say that field 1 (input) and field 2
// (initial state) hold a value. Setting either field without its bit leaves the value unread.
constexpr uint32_t inputHint = 1u << 0;
constexpr uint32_t stateHint = 1u << 1;
constexpr uint32_t normalState = 1;
constexpr uint32_t allDesktops = 0xFFFFFFFF;   // EWMH _NET_WM_DESKTOP

// WM_HINTS as Qt wrote it (input, initial state, group, ...), nine 32-bit
// fields, changed by `edit` and written back.
template <typename Edit>
void editHints(xcb_connection_t* c, xcb_window_t id, Edit edit)
{
    // Offset and length count 32-bit units, so this asks for all nine fields. The read waits for
    // the server, which makes the change below start from what is there now, including whatever Qt
    // wrote last.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr));
    // Fields the property does not have stay zero: a shorter or absent property is filled up to
    // nine fields. The value's length is in bytes, hence the division by 4.
    uint32_t hints[9] = {};
    if (reply && reply->format == 32) {
        const int length = std::min(xcb_get_property_value_length(reply.get()) / 4, 9);
        std::copy_n(static_cast<const uint32_t*>(xcb_get_property_value(reply.get())), length, hints);
    }
    uint32_t before[9];
    std::copy_n(hints, 9, before);
    edit(hints);
    // Nothing is written when the edit changed nothing, so the window manager gets no needless
    // property change. A property that was absent or of another format is written even if all nine
    // fields are zero.
    if (reply && reply->format == 32 && std::equal(hints, hints + 9, before))
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
}

// Sets the flag along with the value, so that false is read as a refusal of the keyboard and not
// as a field left out. The caller has to flush.
void setInput(xcb_connection_t* c, xcb_window_t id, bool input)
{
    editHints(c, id, [input](uint32_t* hints) {
        hints[0] |= inputHint;
        hints[1] = input ? 1 : 0;
    });
}

// Defined further down, in the second unnamed namespace, which is the same namespace within this
// file. appearUnasked() needs it before that.
uint32_t serverTime();

// The windows that appeared unasked and have not been reached yet: refuses
// them the keyboard while the window manager may be placing them, gives it
// to them once the user asks for it.
class KeyboardKeeper : public QAbstractNativeEventFilter {
public:
    // Created and installed as an event filter at the first call, so the application object must
    // exist by then. It is never deleted here.
    static KeyboardKeeper& instance()
    {
        static KeyboardKeeper* keeper = [] {
            auto* k = new KeyboardKeeper;
            QCoreApplication::instance()->installNativeEventFilter(k);
            return k;
        }();
        return *keeper;
    }

    void watch(QWidget* widget, xcb_window_t id, std::chrono::milliseconds settled, xcb_window_t focusBefore,
               uint32_t appeared)
    {
        // A window that appears again reuses its entry, and every field is set anew, so no time or
        // focus from an earlier appearance is left over.
        Watched& w = watched[id];
        w.widget = widget;
        w.settled = settled;
        w.appeared = appeared;
        // One already shown appears again where it is (brought forward,
        // moved to the user's workspace): the time runs from now.
        if (widget->isVisible() && !widget->isMinimized())
            w.mapped.start();
        else
            w.mapped.invalidate();
        w.focusBefore = focusBefore;
    }

    void forget(xcb_window_t id) { watched.erase(id); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // Sees each native event of the application, so it leaves at once while no window is
        // watched.
        if (type != "xcb_generic_event_t" || watched.empty())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event that a client sent with SendEvent, as window managers do with
        // WM_TAKE_FOCUS. Without the mask those would match no case.
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            // The settling time starts here, when the server reports the window as mapped, not
            // when the program asked for it. Until then settled() is false.
            if (Watched* w = find(map->window))
                w->mapped.start();
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(event);
            Watched* w = find(cm->window);
            // For WM_PROTOCOLS messages, data32[0] names the protocol and data32[1] carries the
            // time stamp. Others, such as WM_DELETE_WINDOW, go on to Qt untouched.
            if (!w || cm->format != 32 || cm->type != protocols() || cm->data.data32[0] != takeFocus())
                break;
            // Returning true ends the event here, so Qt never gets to answer it by taking the
            // focus. The window stays watched.
            if (!byUser(*w, cm->data.data32[1]))
                return true;   // the window manager's own, as it takes the window over
            // The user's: Alt+Tab, the window manager's focus keys.
            xcb_connection_t* c = connection();
            // The hint is turned back on first, so that the window manager treats the window as an
            // ordinary one from now on. The entry goes last: the FocusIn that this request causes
            // then finds no watched window and is not sent back.
            setInput(c, cm->window, true);
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, cm->window, cm->data.data32[1]);
            xcb_flush(c);
            forget(cm->window);
            break;
        }
        case XCB_BUTTON_PRESS: {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
            // A click counts as the user's at any time, settled or not. The event still goes on to
            // Qt, which handles the click itself.
            if (find(press->event)) {
                setInput(connection(), press->event, true);
                xcb_flush(connection());
                forget(press->event);
            }
            break;
        }
        case XCB_FOCUS_IN: {
            const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
            Watched* w = find(focus->event);
            // A window manager that focuses it in spite of the hint: the
            // keyboard goes back at once (the keys in between answer
            // nothing, see reminder::KeysOnceSeen).
            if (w && !settled(*w) && focus->mode == XCB_NOTIFY_MODE_NORMAL && w->focusBefore != XCB_WINDOW_NONE
                && w->focusBefore != focus->event) {
                xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, w->focusBefore, XCB_CURRENT_TIME);
                xcb_flush(connection());
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            // The server may give the id of a destroyed window to a new one, which must not
            // inherit the entry.
            forget(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Watched {
        // Becomes null when the widget is deleted, which find() takes as the end of the entry.
        QPointer<QWidget> widget;
        std::chrono::milliseconds settled{};
        // Invalid until the window is mapped.
        QElapsedTimer mapped;
        uint32_t appeared = XCB_CURRENT_TIME;   // the server's time as it was shown
        xcb_window_t focusBefore = XCB_WINDOW_NONE;
    };

    // False before the map, however long ago the window was registered.
    static bool settled(const Watched& w) { return w.mapped.isValid() && w.mapped.hasExpired(w.settled.count()); }

    // Whether a WM_TAKE_FOCUS stamped `time` comes from the user. Its stamp
    // is the time of what caused it, by the server's clock: for the window
    // manager's own it is of the map, however late a loaded machine hands it
    // to us; for Alt+Tab, of the key. Unstamped, only the time since the map
    // as we saw it can tell.
    static bool byUser(const Watched& w, uint32_t time)
    {
        // XCB_CURRENT_TIME is 0, which is also what serverTime() returns when it fails, so a
        // missing time on either side leads to our own timer.
        if (time == XCB_CURRENT_TIME || w.appeared == XCB_CURRENT_TIME)
            return settled(w);
        // The server's clock is 32 bits of milliseconds and wraps round; the signed difference
        // stays right across that. With `settled` 500 and `appeared` 1000, a stamp of 1400 is the
        // window manager's and 1500 the user's. With `appeared` 0xFFFFFF00, a stamp of 0x100 is
        // 512 ms later and so the user's. A stamp from before the appearance gives a negative
        // difference and is refused.
        return static_cast<int32_t>(time - w.appeared) >= static_cast<int32_t>(w.settled.count());
    }

    // Also drops stale entries: Qt can give a widget a new native window, after which the old id
    // no longer stands for it. The pointer is good only until the entry is erased, so nothing may
    // use it after forget().
    Watched* find(xcb_window_t id)
    {
        const auto it = watched.find(id);
        if (it == watched.end())
            return nullptr;
        if (!it->second.widget || static_cast<xcb_window_t>(it->second.widget->internalWinId()) != id) {
            watched.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    // Looked up once and kept, since asking the server for each client message would mean a round
    // trip every time. A failed lookup is tried again at the next call.
    xcb_atom_t protocols()
    {
        if (!protocolsAtom)
            protocolsAtom = atom(connection(), "WM_PROTOCOLS");
        return protocolsAtom;
    }
    xcb_atom_t takeFocus()
    {
        if (!takeFocusAtom)
            takeFocusAtom = atom(connection(), "WM_TAKE_FOCUS");
        return takeFocusAtom;
    }

    std::unordered_map<xcb_window_t, Watched> watched;
    xcb_atom_t protocolsAtom = XCB_ATOM_NONE;
    xcb_atom_t takeFocusAtom = XCB_ATOM_NONE;
};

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
    // A property that does not exist comes back as a reply of type none, not as a null reply, so
    // the type has to be checked as well.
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
    // Comes to {3, 6, 14, 0, 0}: both fields valid, resize and move as functions, border, resize
    // handle and title as decorations. Menu, minimise, maximise and close are kept off by leaving
    // their bits out.
    const uint32_t hints[5] = {hasFunctions | hasDecorations, functionResize | functionMove,
                               decorationBorder | decorationResizeHandle | decorationTitle, 0, 0};
    // winId() creates the native window if there is none yet, so this can be called before the
    // first show.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif, 32, 5,
                        hints);
    xcb_flush(c);
}

void setUrgent(QWidget* window, bool urgent)
{
    xcb_connection_t* c = connection();
    // internalWinId() is 0 as long as no native window exists, and does not create one as winId()
    // would.
    if (!c || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    editHints(c, id, [urgent](uint32_t* hints) {
        // Only this one bit changes: flags of 0x3 become 0x103 and go back to 0x3, so the input
        // and state fields stay valid.
        hints[0] = urgent ? hints[0] | urgencyHint : hints[0] & ~urgencyHint;
    });
    xcb_flush(c);
}

void appearUnasked(QWidget* window, std::chrono::milliseconds settled)
{
    xcb_connection_t* c = connection();
    if (!c)
        return;
    // The window has to exist before it is mapped for the properties to be in place in time, hence
    // winId(), which creates it.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c);
    // Sets input to false and the initial state to normal, each with its flag. The other fields,
    // such as the group, stay as Qt wrote them.
    editHints(c, id, [](uint32_t* hints) {
        hints[0] |= inputHint | stateHint;
        hints[1] = 0;
        hints[2] = normalState;
    });
    const uint32_t zero = 0;
    xcb_window_t userTimeWindow = id;
    // Where the window names another window for its user time, the zero must go there, since that
    // is where a window manager looks. The property holds one window id, so any other length than
    // 4 bytes is ignored.
    const Reply<xcb_get_property_reply_t> timeWindow(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom(c, "_NET_WM_USER_TIME_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (timeWindow && timeWindow->format == 32 && xcb_get_property_value_length(timeWindow.get()) == 4)
        userTimeWindow = *static_cast<const xcb_window_t*>(xcb_get_property_value(timeWindow.get()));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, userTimeWindow, atom(c, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL,
                        32, 1, &zero);

    const bool above = window->windowFlags() & Qt::WindowStaysOnTopHint;
    const xcb_atom_t netState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t sticky = atom(c, "_NET_WM_STATE_STICKY");
    const xcb_atom_t aboveAtoms[2] = {atom(c, "_NET_WM_STATE_ABOVE"), atom(c, "_NET_WM_STATE_STAYS_ON_TOP")};
    const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    // On the workspace the user is on whenever it appears: on all of them
    // (xfwm4 reads only the sticky state for that, and takes the desktop
    // number 0xFFFFFFFF for its last workspace), and on the current one
    // where a window manager keeps nothing on all.
    uint32_t current = allDesktops;
    // If the current workspace cannot be read, `current` stays at allDesktops: a new window then
    // asks for all workspaces, and one already managed is sent no desktop request.
    const Reply<xcb_get_property_reply_t> currentDesktop(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (currentDesktop && currentDesktop->format == 32 && xcb_get_property_value_length(currentDesktop.get()) == 4)
        current = *static_cast<const uint32_t*>(xcb_get_property_value(currentDesktop.get()));
    // WM_STATE is put on a window by the window manager that manages it, so its absence means that
    // none has taken this one over. Only its presence matters here, not its value.
    const Reply<xcb_get_property_reply_t> wmState(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom(c, "WM_STATE"), XCB_ATOM_ANY, 0, 1), nullptr));
    if (!wmState || wmState->type == XCB_ATOM_NONE) {
        // Not yet taken over: what the window manager reads as it does.
        std::vector<xcb_atom_t> states{sticky};
        if (above)
            states.insert(states.end(), std::begin(aboveAtoms), std::end(aboveAtoms));
        // Replaces the whole list of states, which is possible only while no window manager keeps
        // it. Afterwards changes have to be requested by message, as in the other branch.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netState, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &current);
    } else {
        // Minimised: the window manager keeps its states, and is asked
        // (EWMH) for any it may have dropped.
        const auto ask = [&](xcb_atom_t type, std::initializer_list<uint32_t> data) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = id;
            message.type = type;
            std::copy(data.begin(), data.end(), message.data.data32);
            xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&message));
        };
        if (above)
            ask(netState, {1, aboveAtoms[0], aboveAtoms[1], 1, 0});   // add, from an application
        ask(netState, {1, sticky, 0, 1, 0});
        if (current != allDesktops)
            ask(desktop, {current, 1, 0, 0, 0});
    }
    // Read before the window is mapped, while the focus is still where the user is typing; this is
    // the window a stolen focus goes back to. A failed query gives XCB_WINDOW_NONE, and then
    // nothing is given back.
    const Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    KeyboardKeeper::instance().watch(window, id, settled, focus ? focus->focus : xcb_window_t{XCB_WINDOW_NONE},
                                     serverTime());
    // The caller maps the window next, and the requests must have gone out before that.
    xcb_flush(c);
}

void toCurrentWorkspace(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    const xcb_window_t root = rootOf(c);
    // Reads a single 32-bit value. Empty when the property is absent or has another format or
    // length, which must not be mistaken for workspace 0.
    const auto cardinal = [c](xcb_window_t w, xcb_atom_t name) -> std::optional<uint32_t> {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    };
    const xcb_atom_t desktop = atom(c, "_NET_WM_DESKTOP");
    const auto current = cardinal(root, atom(c, "_NET_CURRENT_DESKTOP"));
    const auto on = cardinal(id, desktop);
    // Without both numbers there is nothing to compare, and a window on all workspaces must not be
    // tied to one. With the user on 2 and the window on 0, the message below asks for 2.
    if (!current || !on || *on == allDesktops || *on == *current)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = desktop;
    message.data.data32[0] = *current;
    message.data.data32[1] = 1;   // from an application
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

void reachedByUser(QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return;
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    // Forgotten first, so that a focus arriving from now on is no longer sent back and a
    // WM_TAKE_FOCUS goes to Qt.
    KeyboardKeeper::instance().forget(id);
    setInput(c, id, true);
    xcb_flush(c);
}

namespace {

uint32_t timeOf(const QByteArray& startupId)
{
    // Takes the last "_TIME", since the text before it may contain the same letters. The 5 is its
    // length: "app_TIME1234" gives 1234. With no such mark, anything but digits after it, or a
    // number beyond 32 bits the result is 0, which callers take as no time.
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
    // Returns 0 if the display cannot be reached. Otherwise it waits for the server's answer, so
    // the calling thread stands still for that long.
    xcb_connection_t* c = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    uint32_t time = 0;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Never mapped, so nothing shows. An input-only window must have depth 0 and border 0. The
        // event mask is set at creation, so the notification of the change below cannot be missed.
        xcb_create_window(c, 0, w, rootOf(c), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
        // Appending nothing leaves the property's value as it is, yet the server still reports a
        // change, stamped with its time.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(c);
        // Ends with a null event if the connection breaks, leaving the time at 0. Each event is
        // ours to free, and other kinds are passed over.
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool property = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
            if (property)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (property)
                break;
        }
    }
    // Needed after a failed connect too, since xcb_connect() returns an object even then. It also
    // makes the server destroy the window.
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
    // A user time of 0 would say that the window does not want the focus, the opposite of what is
    // asked here, so without a time the property stays as it is. The request below is sent all the
    // same.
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
    // Sent after the user time is in place, so a window manager that compares the two finds the
    // new one.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace platform::x11
