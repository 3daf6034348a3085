// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks for a window manager: prints "time T", the server's time as it
// starts; then, for each line "WINDOW TIME" read, sends WINDOW the ICCCM
// WM_TAKE_FOCUS message stamped TIME ("now": the server's time then) and
// prints "sent TIME".
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Time serverTime(Display* display, Window own)
{
    XChangeProperty(display, own, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, own, PropertyChangeMask, &event);
    return event.xproperty.time;
}

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("cannot open the display\n", stderr);
        return 2;
    }
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window own = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                                     CopyFromParent, CWEventMask, &attributes);
    std::printf("time %lu\n", serverTime(display, own));
    std::fflush(stdout);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom takeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        char* rest = nullptr;
        const Window window = std::strtoul(line, &rest, 0);
        while (*rest == ' ')
            ++rest;
        const Time time = std::strncmp(rest, "now", 3) == 0 ? serverTime(display, own) : std::strtoul(rest, nullptr, 10);
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = protocols;
        message.xclient.format = 32;
        message.xclient.data.l[0] = static_cast<long>(takeFocus);
        message.xclient.data.l[1] = static_cast<long>(time);
        XSendEvent(display, window, False, NoEventMask, &message);
        XSync(display, False);
        std::printf("sent %lu\n", time);
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
