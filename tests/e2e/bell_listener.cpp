// SPDX-License-Identifier: GPL-3.0-or-later
// Prints "ready", then a line "bell TIME DEVICE" for every bell notification.
// One bell can be reported for several keyboard devices, with the same
// server time.
#include <X11/XKBlib.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("cannot open the display\n", stderr);
        return 2;
    }
    int opcode = 0, eventBase = 0, errorBase = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        std::fputs("no XKB extension\n", stderr);
        return 2;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const auto* xkb = reinterpret_cast<const XkbEvent*>(&event);
        if (event.type == eventBase && xkb->any.xkb_type == XkbBellNotify) {
            std::printf("bell %lu %d\n", xkb->bell.time, xkb->bell.device);
            std::fflush(stdout);
        }
    }
}
