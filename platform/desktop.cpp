// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QWidget>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

namespace {
// Gathers what depends on the desktop: the choice of Qt platform, keeping a window on top,
// messages outside the program's own windows, the icon and the fonts. prepareApplication works
// through environment variables that Qt reads while its application object is built, so it has to
// run before that. appIcon and fitted, by contrast, need that object to exist.
const char* const classicFamily = "MS Sans Serif";
}

void prepareApplication(int argc, char** argv)
{
#ifdef Q_OS_WIN
    static_cast<void>(argc);
    static_cast<void>(argv);
#else
    // A window this small is cheaper to update over the X socket than
    // through shared memory, which costs a round trip per update.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    // Both are set in a Wayland session that also offers an X server. Taking xcb there makes
    // topmostHonoured true; with WAYLAND_DISPLAY alone, xcb would have no display to connect to.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

void makeTopmost(QWidget* window)
{
#ifdef Q_OS_WIN
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
#else
    // Qt hides a visible window when its flags change, so one already on screen has to be shown
    // again afterwards.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
#endif
}

bool topmostHonoured()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void beep()
{
    QApplication::beep();
}

void tell(const QString& text, bool isError)
{
#ifdef Q_OS_WIN
    // Started from a console, or with its output redirected, it writes there
    // as on other systems.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // With neither a console nor standard handles passed in by the parent process, printed text
    // would reach nobody, hence the box.
    if (!GetConsoleWindow() && !(startup.dwFlags & STARTF_USESTDHANDLES)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                    reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                    MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
#endif
    std::fputs(qPrintable(text), isError ? stderr : stdout);
    std::fflush(isError ? stderr : stdout);
}

QIcon appIcon()
{
    static const QIcon icon = [] {
        QIcon builtIn;
        for (const char* size : {"16", "32", "48"}) {
            const QResource raw(QStringLiteral(":/icons/%1.rgba").arg(QLatin1String(size)));
            const QByteArray data = raw.uncompressedData();
            // Puts four bytes together, lowest first, so hex 10 00 00 00 gives 16 on any host.
            // Valid only after the size test below, which ensures both words are there.
            const auto word = [&](int at) {
                return static_cast<int>(static_cast<quint8>(data[at]) | static_cast<quint8>(data[at + 1]) << 8
                                        | static_cast<quint8>(data[at + 2]) << 16 | static_cast<quint8>(data[at + 3]) << 24);
            };
            if (data.size() < 8)
                continue;
            const int width = word(0), height = word(4);
            // A 16 by 16 picture takes 8 + 16 * 16 * 4 = 1032 bytes. Other lengths are skipped,
            // since QImage reads as many bytes as the dimensions call for.
            if (data.size() != 8 + qsizetype(width) * height * 4)
                continue;
            const QImage image(reinterpret_cast<const uchar*>(data.constData()) + 8, width, height, width * 4,
                               QImage::Format_RGBA8888);
            // The image only borrows the bytes of data, which go at the end of this turn of the
            // loop; copy() has pixels of its own.
            builtIn.addPixmap(QPixmap::fromImage(image.copy()));
        }
        return builtIn;
    }();
    return icon;
}

QFont dialogFont(qreal pointSize, bool bold)
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QString::fromLatin1(classicFamily),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    QFont font(QString::fromLatin1(classicFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont fitted(QFont font, const QStringList& samples, int width, int height)
{
    const auto fits = [&](const QFont& f) {
        // Text laid out from the top: the ink must end above the bottom edge.
        const QFontMetricsF metrics(f);
        // The baseline lies one ascent below the top, and bottom() is how far the ink reaches
        // below the baseline: 12 and 3 need a height of 15.
        for (const QString& sample : samples)
            if (metrics.horizontalAdvance(sample) > width
                || metrics.ascent() + metrics.tightBoundingRect(sample).bottom() > height)
                return false;
        return true;
    };
    // The size is tested before each step, so 6.25 can still go down to 5.75, and the font
    // returned may still not fit. A font sized in pixels reports a point size of -1 and is
    // returned unchanged.
    while (!fits(font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace platform
