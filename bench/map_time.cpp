// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints "PID MILLISECONDS": the time from exec until a
// window whose title starts with the given text is viewable. The program is
// left running.  Usage: map_time TITLE PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string title(Display* d, Window w)
{
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string result;
    if (XGetWindowProperty(d, w, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) == Success
        && data) {
        result.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return result;
}

bool viewable(Display* d, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// Searches the whole tree: the window manager may not list the window yet.
bool find(Display* d, Window w, const std::string& prefix)
{
    if (viewable(d, w) && title(d, w).rfind(prefix, 0) == 0)
        return true;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; ++i)
        found = find(d, children[i], prefix);
    if (children)
        XFree(children);
    return found;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: map_time TITLE PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask | PropertyChangeMask);
    XSync(d, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program outlives this one: it must not hold our output open.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
        if (find(d, root, argv[1]))
            break;
        poll(&fd, 1, 1);
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30))
            return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d %.1f\n", child, ms);
    return 0;
}
