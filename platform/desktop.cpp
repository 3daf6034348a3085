#include "platform/desktop.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <QImage>
#include <QPixmap>

#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Resources compiled into a static library are registered only on request.
static void registerIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace platform {

namespace {
const char* const classicFamily = "MS Sans Serif";
}

void choosePlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void makeTopmost(QWidget* window)
{
#ifdef Q_OS_WIN
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
#else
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

QIcon appIcon()
{
    static const QIcon icon = [] {
        registerIcons();
        QIcon builtIn;
        for (const char* size : {"16", "32", "48"})
            builtIn.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)), "PNG")));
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
        for (const QString& sample : samples)
            if (metrics.horizontalAdvance(sample) > width
                || metrics.ascent() + metrics.tightBoundingRect(sample).bottom() > height)
                return false;
        return true;
    };
    while (!fits(font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace platform
