// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop.h"

#include "identity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdio>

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
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool topmostHonoured()
{
    return true;
}

void beep()
{
    QApplication::beep();
}

void tell(const QString& text, bool isError)
{
    // Started from a console, or with its output redirected, it writes there
    // as on other systems.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if (!GetConsoleWindow() && !(startup.dwFlags & STARTF_USESTDHANDLES)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                    reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                    MB_OK | MB_TOPMOST | MB_SETFOREGROUND | (isError ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
    std::fputs(qPrintable(text), isError ? stderr : stdout);
    std::fflush(isError ? stderr : stdout);
}

} // namespace platform
