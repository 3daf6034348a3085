// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/no_display.h"

#include "identity.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace NoDisplay {

// Replaces Qt's abort for want of a platform plugin with a readable message and exit code 1.
// prepare() gathers the translated texts; a Guard then diverts Qt's messages to watch() and, on
// Unix, holds back stderr. watch() collects the plugins Qt tried and, at the fatal message, prints
// what said() composes and ends the process. Otherwise the destructor restores the handler and
// passes the held output on. All this state sits in one Watch behind a file-wide pointer, so only
// one Guard may exist at a time.
Texts prepare()
{
    const auto tr = [](const char* text, const char* comment = nullptr) {
        return QCoreApplication::translate("NoDisplay", text, comment);
    };
    return {
        tr("There is no display to show the window on: DISPLAY is not set."),
        //: %1 is the display, as DISPLAY names it (":0").
        tr("The X display \"%1\" cannot be reached: no X server answers there, or it does not let this program in."),
        //: %1 is the display, as WAYLAND_DISPLAY names it ("wayland-0").
        tr("The Wayland display \"%1\" cannot be reached: it is gone, or WAYLAND_DISPLAY names another one."),
        //: %1 is the name of Qt's platform plugin ("eglfs").
        tr("The window system \"%1\" could not be started."),
        tr("Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or "
           "QT_QPA_PLATFORM=offscreen for a test without a screen."),
    };
}

namespace {

struct Watch {
    Texts texts;
    QString xDisplay;
    QStringList tried;
    QtMessageHandler previous = nullptr;
    // Both descriptors are open together or both -1, so giveBackStderr() tests only this one.
    int stderrCopy = -1;
    int held = -1;
};

Watch* current = nullptr;

// Gives fd 2 back, with what was held from it when `passOn`.
void giveBackStderr(Watch& w, bool passOn)
{
#ifdef Q_OS_UNIX
    // Flushed while fd 2 still leads to the held file, so buffered text lands there and not on the
    // restored stderr.
    std::fflush(stderr);
    if (w.stderrCopy < 0)
        return;
    ::dup2(w.stderrCopy, 2);
    ::close(w.stderrCopy);
    w.stderrCopy = -1;
    // fd 2 was a duplicate of held and shared its offset, which the writes left at the end;
    // without the rewind nothing would be read.
    if (passOn && ::lseek(w.held, 0, SEEK_SET) == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(w.held, buffer, sizeof buffer)) > 0)
            if (::write(2, buffer, static_cast<size_t>(n)) != n)
                break;
    }
    ::close(w.held);
    w.held = -1;
#else
    Q_UNUSED(w);
    Q_UNUSED(passOn);
#endif
}

QString said(const Watch& w)
{
    QStringList what;
    // With no plugin noted, the text falls back to the one for X.
    const QStringList tried = w.tried.isEmpty() ? QStringList{QStringLiteral("xcb")} : w.tried;
    for (const QString& plugin : tried) {
        QString line;
        if (plugin.startsWith(QLatin1String("xcb")))
            line = w.xDisplay.isEmpty() ? w.texts.xUnset : w.texts.xUnreachable.arg(w.xDisplay);
        else if (plugin.startsWith(QLatin1String("wayland"))) {
            const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
            line = w.texts.waylandGone.arg(display);
        } else
            line = w.texts.otherFailed.arg(plugin);
        // Plugins of one family can give the same sentence, as "wayland" and "wayland-egl" do; it
        // is said once.
        if (!what.contains(line))
            what.append(line);
    }
    return QString::fromUtf8(identity::name) + QStringLiteral(": ") + what.join(QLatin1Char(' ')) + QLatin1Char('\n')
        + w.texts.howTo + QLatin1Char('\n');
}

// Qt names each plugin it tried in a warning before its fatal message.
void noteTried(Watch& w, const QString& message)
{
    for (const QLatin1StringView start : {QLatin1StringView("Could not load the Qt platform plugin \""),
                                          QLatin1StringView("Could not find the Qt platform plugin \"")}) {
        if (!message.startsWith(start))
            continue;
        // The name runs to the next quote: a message starting with the first prefix and going on
        // xcb" gives "xcb". An empty name or a missing quote adds nothing.
        const qsizetype end = message.indexOf(QLatin1Char('"'), start.size());
        if (end > start.size())
            w.tried.append(message.mid(start.size(), end - start.size()));
    }
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Watch& w = *current;
    noteTried(w, message);
    if (type == QtFatalMsg && message.startsWith(QLatin1String("This application failed to start because no Qt platform plugin"))) {
        // stderr must be back before the text is printed, or it would go into the held file; false
        // drops what was held.
        giveBackStderr(w, false);
        std::fputs(said(w).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Not abort(): a missing display is no crash, and leaves no core.
        std::_Exit(1);
    }
    w.previous(type, context, message);
}

} // namespace

Guard::Guard(const Texts& texts, int argc, char** argv)
{
    Q_ASSERT(!current);
    auto* w = new Watch{texts, qEnvironmentVariable("DISPLAY"), {}, nullptr, -1, -1};
    // The display Qt's X11 plugin reaches is the one given by -display.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            w->xDisplay = QString::fromLocal8Bit(argv[i + 1]);
#ifdef Q_OS_UNIX
    // The Wayland library writes its errors straight to fd 2.
    std::fflush(stderr);
    w->held = ::memfd_create("held stderr", MFD_CLOEXEC);
    if (w->held >= 0) {
        // Taken from 3 upwards, so the copy never lands on a standard descriptor that happens to
        // be closed.
        w->stderrCopy = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (w->stderrCopy < 0 || ::dup2(w->held, 2) < 0) {
            if (w->stderrCopy >= 0)
                ::close(w->stderrCopy);
            ::close(w->held);
            w->stderrCopy = w->held = -1;
        }
    }
#endif
    // Set before the handler is installed, since watch() dereferences it at the first message.
    current = w;
    w->previous = qInstallMessageHandler(watch);
}

Guard::~Guard()
{
    Watch* w = current;
    // The handler goes first, so that no message reaches watch() once current is null.
    qInstallMessageHandler(w->previous);
    giveBackStderr(*w, true);
    current = nullptr;
    delete w;
}

} // namespace NoDisplay
