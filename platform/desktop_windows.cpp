// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include "identity.h"
#include "translations/translations.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <windows.h>

namespace platform {

void prepareApplication(int, char**) {}

void markRunning()
{
    // Held until the process ends, when Windows closes the handle; the
    // installer and the uninstaller look for the name with OpenMutexW.
    CreateMutexW(nullptr, FALSE, L"Local\\" QUORVEL_RUNNING_MARK);
}

void makeTopmost(QWidget* window)
{
    // Without SWP_NOACTIVATE this would also activate the window, which
    // appears while the user may be typing in another program.
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void withoutControlBox(QWidget*)
{
    // Qt gives a window with only Qt::WindowTitleHint a caption and a
    // sizable border, without WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX.
}

void refuseActivationWhileShown(QWidget* window, std::chrono::milliseconds settled)
{
    // Windows itself does not activate a window shown with SW_SHOWNOACTIVATE;
    // Wine leaves it to the X11 window manager, which may focus it anyway.
    // While WS_EX_NOACTIVATE is set, Wine hands such a focus back.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
    QTimer::singleShot(settled, window, [handle] {
        SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) & ~LONG_PTR{WS_EX_NOACTIVATE});
    });
}

void restoreWithoutActivating(QWidget* window)
{
    // Qt restores it with SW_SHOWNOACTIVATE; under Wine the X11 window
    // manager activates what comes back from its icon, which
    // refuseActivationWhileShown() hands back.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void askForAttention(QWidget* window)
{
    if (window->isActiveWindow())
        return;
    // Until the window comes to the foreground, as Windows' own programs
    // flash; Qt's alert() stops after ten flashes.
    FLASHWINFO flash{};
    flash.cbSize = sizeof flash;
    flash.hwnd = reinterpret_cast<HWND>(window->winId());
    flash.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
    FlashWindowEx(&flash);
}

bool topmostHonoured()
{
    return true;
}

bool beepHeard()
{
    return true;
}

bool x11SessionOffered()
{
    return false;
}

namespace {

// Started from cmd or PowerShell, a GUI program has no console of its own:
// it writes to its parent's, which it attaches to. With its output
// redirected, it writes there as on other systems.
bool toConsole(const QString& text, bool isError)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (startup.dwFlags & STARTF_USESTDHANDLES) {
        std::fputs(qPrintable(text), isError ? stderr : stdout);
        std::fflush(isError ? stderr : stdout);
        return true;
    }
    if (!GetConsoleWindow() && !AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    // The console's own calls, in UTF-16: any file name shows as it is.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    WriteConsoleW(console, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(console);
    return true;
}

// The system's fixed-pitch font, or, where it is missing, any installed
// family of fixed pitch: the help's columns line up only in one.
QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)
            && !family.startsWith(QLatin1Char('@'))) {
            font.setFamily(family);
            if (QFontInfo(font).fixedPitch())
                return font;
        }
    }
    return font;
}

// A box of Qt's, which is sharp at any scaling and can use a fixed-pitch
// font: text of more than one line (the help) is laid out in columns, as on
// a terminal, and shown whole, scrolling where the screen is too small. The
// box is wide enough for its whole title. Ctrl+C copies the text.
void inBox(const QString& text, bool isError)
{
    int argc = 1;
    char name[] = QUORVEL_EXECUTABLE;
    char* argv[] = {name, nullptr};
    std::optional<QApplication> application;
    if (!QCoreApplication::instance()) {
        application.emplace(argc, argv);
        translations::install();
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No widgets without a QApplication: Windows' own box, then.
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                    reinterpret_cast<const wchar_t*>(QString::fromUtf8(identity::name).utf16()),
                    MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }

    const QString shown = text.trimmed();
    const bool columns = shown.contains(QLatin1Char('\n'));
    QDialog box;
    box.setWindowTitle(QString::fromUtf8(identity::name));
    // At the text size the user chose, as the windows are.
    const auto atTextSize = [](QFont font) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * dialogPointSize() / 8);
        return font;
    };
    box.setFont(atTextSize(box.font()));
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* icon = new QLabel;
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()
                        ->standardIcon(isError ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation,
                                       nullptr, &box)
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* label = new QLabel(shown);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget* body = label;
    if (columns) {
        label->setFont(atTextSize(fixedPitchFont()));
        auto* scroll = new QScrollArea;
        scroll->setWidget(label);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setBackgroundRole(QPalette::Window);
        const QRect screen = box.screen()->availableGeometry();
        const QSize needed = label->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0);
        scroll->setMinimumSize(std::min(needed.width(), screen.width() * 9 / 10 - 2 * iconSize),
                               std::min(needed.height(), screen.height() * 3 / 4));
        body = scroll;
    } else {
        label->setWordWrap(true);
        // A long message wraps at about sixty characters.
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(std::min(metrics.horizontalAdvance(shown), 60 * metrics.averageCharWidth()));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [shown] { QGuiApplication::clipboard()->setText(shown); });

    auto* grid = new QGridLayout(&box);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(body, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setHorizontalSpacing(iconSize / 2);
    grid->setColumnStretch(1, 1);
    // The caption holds the title beside the window's icon and its three
    // buttons, each about as wide as the title's font is high.
    const QFontMetrics caption(box.font());
    box.setMinimumWidth(std::max(box.minimumSizeHint().width(),
                                 caption.horizontalAdvance(box.windowTitle()) + 6 * caption.height() + 4 * iconSize));
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}

} // namespace

void tell(const QString& text, bool isError)
{
    if (!toConsole(text, isError))
        inBox(text, isError);
}

qreal dialogPointSize()
{
    // Settings, Accessibility, Text size: 100 to 225 per cent.
    const QSettings accessibility(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Accessibility"),
                                  QSettings::NativeFormat);
    bool ok = false;
    const int percent = accessibility.value(QStringLiteral("TextScaleFactor")).toInt(&ok);
    return 8 * (ok ? std::clamp(percent, 100, 225) : 100) / 100.0;
}

} // namespace platform
