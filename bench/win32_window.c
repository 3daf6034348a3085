// SPDX-License-Identifier: GPL-3.0-or-later
/* The yardstick for the Windows build: a plain Win32 window that redraws a
 * count ten times a second, as the program redraws its reading, and does
 * nothing else. Built with mingw-w64 by bench/wine_footprint.py. */
#include <windows.h>
#include <wchar.h>

// Shows a counter in one window and redraws it from a 100 ms timer until the window is closed.
// wWinMain registers the class, creates the window, starts the timer and pumps messages.
// windowProc counts the timer messages here and invalidates the window, which leads to the
// WM_PAINT that draws the count.
static unsigned long ticks;

static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        ++ticks;
        InvalidateRect(window, NULL, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        wchar_t text[32];
        // Ten ticks make a second, so 123 ticks are drawn as 12.3.
        int length = swprintf(text, 32, L"%lu.%lu", ticks / 10, ticks % 10);
        RECT client;
        GetClientRect(window, &client);
        DrawTextW(dc, text, length, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        // Makes GetMessageW return 0, which ends the loop in wWinMain.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE unused, PWSTR commandLine, int show)
{
    (void)unused;
    (void)commandLine;
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    // Win32 expects a system colour given in place of a brush to be raised by one.
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PlainWindow";
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND window = CreateWindowW(L"PlainWindow", L"Plain Win32 window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 240, 120, NULL, NULL, instance, NULL);
    if (!window)
        return 1;
    SetTimer(window, 1, 100, NULL);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns -1 on an error, so a plain test for non-zero would keep looping.
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return (int)message.wParam;
}
