// SPDX-License-Identifier: GPL-3.0-or-later
/* Reports, from inside Wine, how Windows sees a top-level window:
 *   window_probe TITLE   prints "topmost 1|0", the client size, the title
 *                        bar's parts ("style" and the names of the styles
 *                        it has of WS_CAPTION, WS_THICKFRAME, WS_SYSMENU,
 *                        WS_MINIMIZEBOX, WS_MAXIMIZEBOX), "foreground 1|0",
 *                        or exits 1 when no window has that title; then the texts of
 *                        its child controls, one "text ..." line each;
 *                        then the owning process's working set and CPU time.
 *   window_probe --clipboard   prints the clipboard's text, in UTF-8, or
 *                        exits 1 when it holds none.
 *   window_probe --minimize TITLE   minimises the window of that title as
 *                        the taskbar does (ShowWindow(SW_MINIMIZE)), or exits 1.
 *   window_probe --with-handles OUT ERR COMMAND   runs COMMAND (a whole
 *                        command line) with STARTF_USESTDHANDLES, its output
 *                        and error output into the files OUT and ERR, and
 *                        exits with its exit code. */
#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static BOOL CALLBACK printText(HWND child, LPARAM unused)
{
    /* WM_GETTEXT, not GetWindowTextW: for another process's window that
       gives only a caption kept by the system, never an edit's text. */
    static wchar_t text[65536];
    DWORD_PTR length = 0;
    (void)unused;
    if (SendMessageTimeoutW(child, WM_GETTEXT, 65536, (LPARAM)text, SMTO_ABORTIFHUNG, 5000, &length) && length > 0)
        printf("text %ls\n", text);
    return TRUE;
}

static int printClipboard(void)
{
    if (!OpenClipboard(NULL))
        return 1;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const wchar_t* text = data ? GlobalLock(data) : NULL;
    if (text) {
        int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
        char* utf8 = malloc((size_t)size);
        if (utf8 && WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, size, NULL, NULL) > 0)
            fwrite(utf8, 1, strlen(utf8), stdout);
        free(utf8);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text ? 0 : 1;
}

static int runWithHandles(const wchar_t* out, const wchar_t* err, const wchar_t* command)
{
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, NULL, TRUE};
    HANDLE files[2];
    const wchar_t* names[2] = {out, err};
    for (int i = 0; i < 2; ++i) {
        files[i] = CreateFileW(names[i], GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, NULL);
        if (files[i] == INVALID_HANDLE_VALUE)
            return 3;
    }
    STARTUPINFOW startup = {sizeof startup};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = NULL;
    startup.hStdOutput = files[0];
    startup.hStdError = files[1];
    PROCESS_INFORMATION process;
    wchar_t* line = _wcsdup(command);
    if (!line || !CreateProcessW(NULL, line, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process))
        return 3;
    free(line);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 3;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(files[0]);
    CloseHandle(files[1]);
    return (int)code;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc == 5 && wcscmp(argv[1], L"--with-handles") == 0)
        return runWithHandles(argv[2], argv[3], argv[4]);
    if (argc == 3 && wcscmp(argv[1], L"--minimize") == 0) {
        HWND shown = FindWindowW(NULL, argv[2]);
        if (!shown)
            return 1;
        ShowWindow(shown, SW_MINIMIZE);
        return 0;
    }
    if (argc != 2)
        return 2;
    if (wcscmp(argv[1], L"--clipboard") == 0)
        return printClipboard();
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window)
        return 1;
    LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    RECT client;
    GetClientRect(window, &client);
    printf("topmost %d\nclient %ldx%ld\n", (style & WS_EX_TOPMOST) ? 1 : 0,
           client.right - client.left, client.bottom - client.top);
    LONG_PTR frame = GetWindowLongPtrW(window, GWL_STYLE);
    printf("style%s%s%s%s%s\n", (frame & WS_CAPTION) == WS_CAPTION ? " caption" : "",
           (frame & WS_THICKFRAME) ? " thickframe" : "", (frame & WS_SYSMENU) ? " sysmenu" : "",
           (frame & WS_MINIMIZEBOX) ? " minimizebox" : "", (frame & WS_MAXIMIZEBOX) ? " maximizebox" : "");
    printf("foreground %d\n", GetForegroundWindow() == window ? 1 : 0);
    EnumChildWindows(window, printText, 0);

    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    PROCESS_MEMORY_COUNTERS memory;
    FILETIME created, exited, kernel, user;
    if (process && GetProcessMemoryInfo(process, &memory, sizeof memory)
        && GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        ULARGE_INTEGER k = {{kernel.dwLowDateTime, kernel.dwHighDateTime}};
        ULARGE_INTEGER u = {{user.dwLowDateTime, user.dwHighDateTime}};
        printf("workingset %llu\npeakworkingset %llu\ncpu100ns %llu\n",
               (unsigned long long)memory.WorkingSetSize, (unsigned long long)memory.PeakWorkingSetSize,
               (unsigned long long)(k.QuadPart + u.QuadPart));
    }
    if (process)
        CloseHandle(process);
    return 0;
}
