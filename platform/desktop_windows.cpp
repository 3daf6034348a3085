// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include "identity.h"
#include "platform/breakable.h"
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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

void withFixedFrame(QWidget* window)
{
    // Not Qt::MSWindowsFixedSizeDialogHint: under Wine, a window with that
    // frame loses activation to a window shown without activating.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR fixed = style & ~LONG_PTR{WS_THICKFRAME | WS_MAXIMIZEBOX};
    if (fixed == style)
        return;
    RECT before{};
    GetClientRect(handle, &before);
    SetWindowLongPtrW(handle, GWL_STYLE, fixed);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The thinner border leaves the outer size as it was; the client area
    // would grow by the difference.
    RECT after{};
    GetClientRect(handle, &after);
    RECT outer{};
    GetWindowRect(handle, &outer);
    const int dw = (before.right - before.left) - (after.right - after.left);
    const int dh = (before.bottom - before.top) - (after.bottom - after.top);
    if (dw != 0 || dh != 0)
        SetWindowPos(handle, nullptr, 0, 0, outer.right - outer.left + dw, outer.bottom - outer.top + dh,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void refuseActivationWhileShown(QWidget* window, std::chrono::milliseconds settled)
{
    // Windows itself does not activate a window shown with SW_SHOWNOACTIVATE;
    // Wine leaves it to the X11 window manager, which may focus it anyway.
    // While WS_EX_NOACTIVATE is set, Wine hands such a focus back.
    const auto handle = reinterpret_cast<HWND>(window->winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
    // The window's handle then: restoreWithoutActivating() may have made it anew.
    QTimer::singleShot(settled, window, [window] {
        const auto now = reinterpret_cast<HWND>(window->winId());
        SetWindowLongPtrW(now, GWL_EXSTYLE, GetWindowLongPtrW(now, GWL_EXSTYLE) & ~LONG_PTR{WS_EX_NOACTIVATE});
    });
}

namespace {

bool underWine()
{
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

} // namespace

bool mayBeOutOfSight(QWidget* window)
{
    if (window->isMinimized() || IsIconic(reinterpret_cast<HWND>(window->winId())))
        return true;
    // Wine marks a window without a minimise box as minimised only where
    // Windows would, never when the X11 window manager iconifies it (its
    // own buttons, a key), so Windows' flag says nothing of what is seen.
    return underWine() && !window->isActiveWindow();
}

void restoreWithoutActivating(QWidget* window)
{
    // Not Qt's restore, ShowWindow(SW_SHOWNORMAL), which activates it.
    // Hidden, it is shown anew with SW_SHOWNOACTIVATE; under Wine it is
    // withdrawn from the window manager and mapped as a new window, which
    // refuseActivationWhileShown() keeps from taking the keyboard.
    window->hide();
    const auto handle = reinterpret_cast<HWND>(window->winId());
    if (underWine() && IsIconic(handle)) {
        // Wine gives the focus to a window restored from minimised however
        // it is shown, SW_SHOWNOACTIVATE too, and keeps WS_MINIMIZE on a
        // hidden one: a new native window comes back as a new one does,
        // refusing activation as the old one did.
        const LONG_PTR refusing = GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_NOACTIVATE;
        struct Native : QWidget {
            using QWidget::destroy;
        };
        (window->*&Native::destroy)(true, true);
        const auto made = reinterpret_cast<HWND>(window->winId());
        SetWindowLongPtrW(made, GWL_EXSTYLE, GetWindowLongPtrW(made, GWL_EXSTYLE) | refusing);
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        makeTopmost(window);
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

void toWorkspaceInFront(QWidget*)
{
    // Windows shows a window on the virtual desktop it was made on; a
    // program cannot move it (IVirtualDesktopManager is the shell's).
}

void reachedByUser(QWidget*)
{
    // WS_EX_NOACTIVATE is cleared by then (refuseActivationWhileShown()).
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

void bringForward(QWidget* window, const QByteArray&)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    // Allowed by the second start (AllowSetForegroundWindow), which the user
    // has just started.
    SetForegroundWindow(reinterpret_cast<HWND>(window->winId()));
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

// The text in a code page, or nothing where the page cannot hold all of it
// (WideCharToMultiByte puts a best fit or "?" in its place).
std::optional<QByteArray> inCodePage(const QString& text, UINT page)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return QByteArray();
    const int size = WideCharToMultiByte(page, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(page, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    // Read back, only the text itself shows that nothing was replaced.
    const int back = MultiByteToWideChar(page, 0, bytes.constData(), size, nullptr, 0);
    std::wstring read(static_cast<size_t>(std::max(back, 0)), L'\0');
    if (back <= 0 || MultiByteToWideChar(page, 0, bytes.constData(), size, read.data(), back) != back
        || read != std::wstring_view(wide, static_cast<size_t>(length)))
        return std::nullopt;
    return bytes;
}

// The quotation marks, dashes and ellipsis of the program's own texts, as
// plain characters where the code page lacks them (no console's has „“ or
// «», for one), and its marks of direction left out there: a console
// program's redirected text keeps its words.
QString plainPunctuation(QString text, UINT page)
{
    static const struct {
        char16_t mark;
        const char* plain;
    } marks[] = {{u'\u201E', "\""}, {u'\u201C', "\""}, {u'\u201D', "\""}, {u'\u00AB', "\""}, {u'\u00BB', "\""},
                 {u'\u2039', "'"},  {u'\u203A', "'"},  {u'\u2018', "'"},  {u'\u2019', "'"},  {u'\u201A', "'"},
                 {u'\u300C', "\""}, {u'\u300D', "\""}, {u'\u2013', "-"},  {u'\u2014', "-"},  {u'\u2026', "..."},
                 // The marks that keep a path's direction in a right-to-left
                 // text, which nothing shows.
                 {u'\u2066', ""},   {u'\u2067', ""},   {u'\u2068', ""},   {u'\u2069', ""},   {u'\u200E', ""},
                 {u'\u200F', ""},   {u'\u061C', ""}};
    for (const auto& [mark, plain] : marks) {
        const QChar c(mark);
        if (text.contains(c) && !inCodePage(QString(c), page))
            text.replace(c, QLatin1String(plain));
    }
    return text;
}

// Bytes for a file or a pipe, with CR LF line ends, in the console's code
// page: cmd's own commands write their redirected output in it, and type,
// find and more (and PowerShell, reading a program's output) read it so.
// Where that page cannot hold the text (a name in another script), UTF-8,
// which loses nothing. Without a console, the system's OEM code page,
// which a new console has.
QByteArray asRedirected(const QString& text)
{
    QString windows = text;
    windows.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!GetConsoleWindow())
        AttachConsole(ATTACH_PARENT_PROCESS);
    UINT page = GetConsoleOutputCP();
    if (page == 0)
        page = GetOEMCP();
    if (page != CP_UTF8) {
        if (auto bytes = inCodePage(plainPunctuation(windows, page), page))
            return *bytes;
    }
    return windows.toUtf8();
}

bool writeAll(HANDLE handle, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.constData() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr)
            || written == 0)
            return false;
        done += written;
    }
    return true;
}

// cmd hands a redirected output over as the standard handle, with or
// without STARTF_USESTDHANDLES: a file or a pipe is written as it is.
// Otherwise the text goes to the console the program was started from,
// which a GUI program attaches to (or to NUL, where cmd sent it there);
// without a console, to a box.
bool toConsole(const QString& text, bool isError)
{
    const HANDLE standard = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    const DWORD type = standard && standard != INVALID_HANDLE_VALUE ? GetFileType(standard) : FILE_TYPE_UNKNOWN;
    if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
        writeAll(standard, asRedirected(text));
        return true;
    }
    if (!GetConsoleWindow() && !AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    // Redirected to a device other than the console, such as NUL.
    DWORD mode = 0;
    if (type == FILE_TYPE_CHAR && !GetConsoleMode(standard, &mode) && writeAll(standard, asRedirected(text)))
        return true;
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

// Shows text of more than one line whole where the screen has room for it.
// Where it has not, a scroll bar takes the place of what is cut off, and
// room is made for the bar itself, so that the other direction stays whole
// and needs no bar of its own.
class FittingScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const QWidget* content = widget();
        if (!content)
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        const QSize needed = content->sizeHint() + QSize(frame, frame);
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        // What the box around it leaves: its icon, margins and buttons.
        const QSize room(screen.width() * 9 / 10 - 2 * reserved.width(), screen.height() * 3 / 4);
        QSize size = needed;
        bool wide = false;
        bool high = false;
        // A bar in one direction takes room from the other, so a second
        // round sees whether that one now overflows too.
        for (int round = 0; round < 2; ++round) {
            if (!high && size.height() > room.height()) {
                high = true;
                size.rwidth() += verticalScrollBar()->sizeHint().width();
            }
            if (!wide && size.width() > room.width()) {
                wide = true;
                size.rheight() += horizontalScrollBar()->sizeHint().height();
            }
        }
        return size.boundedTo(room);
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

    QSize reserved;   // the room the box takes beside the text
};

std::unique_ptr<QDialog> makeTellBox(const QString& text, bool isError)
{
    const QString shown = text.trimmed();
    const bool columns = shown.contains(QLatin1Char('\n'));
    auto box = std::make_unique<QDialog>();
    box->setWindowTitle(QString::fromUtf8(identity::name));
    // At the text size the user chose, as the windows are.
    const auto atTextSize = [](QFont font) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * dialogPointSize() / 8);
        return font;
    };
    box->setFont(atTextSize(box->font()));
    box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* icon = new QLabel;
    const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    icon->setPixmap(box->style()
                        ->standardIcon(isError ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation,
                                       nullptr, box.get())
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* label = new QLabel(shown);
    label->setObjectName(QStringLiteral("text"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget* body = label;
    if (columns) {
        label->setFont(atTextSize(fixedPitchFont()));
        auto* scroll = new FittingScrollArea;
        // Sized to the viewport, never below its own size: a bar shows
        // only where the viewport is smaller than the text.
        scroll->setWidgetResizable(true);
        scroll->setWidget(label);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setBackgroundRole(QPalette::Window);
        scroll->reserved = QSize(iconSize, 0);
        body = scroll;
    } else {
        label->setWordWrap(true);
        // A long message wraps at about sixty characters, a long path in it
        // too (Ctrl+C copies it whole).
        const QFontMetrics metrics = label->fontMetrics();
        const int width = std::min(metrics.horizontalAdvance(shown), 60 * metrics.averageCharWidth());
        label->setMinimumWidth(width);
        QList<qsizetype> inserted;
        label->setText(breakable(shown, metrics, width, inserted));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    auto* copy = new QShortcut(QKeySequence::Copy, box.get());
    QObject::connect(copy, &QShortcut::activated, box.get(), [shown] { QGuiApplication::clipboard()->setText(shown); });

    auto* grid = new QGridLayout(box.get());
    grid->addWidget(icon, 0, 0);
    grid->addWidget(body, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setHorizontalSpacing(iconSize / 2);
    grid->setColumnStretch(1, 1);
    // The caption holds the title beside the window's icon and its three
    // buttons, each about as wide as the title's font is high.
    const QFontMetrics caption(box->font());
    box->setMinimumWidth(std::max(box->minimumSizeHint().width(),
                                  caption.horizontalAdvance(box->windowTitle()) + 6 * caption.height() + 4 * iconSize));
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    return box;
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
    makeTellBox(text, isError)->exec();
}

} // namespace

std::unique_ptr<QDialog> tellBox(const QString& text, bool isError)
{
    return makeTellBox(text, isError);
}

void tell(const QString& text, bool isError)
{
    if (!toConsole(text, isError))
        inBox(text, isError);
}

void mention(const QString& text, bool isError)
{
    toConsole(text, isError);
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
