// SPDX-License-Identifier: GPL-3.0-or-later
/* Reports, from inside Wine, how Windows sees a top-level window:
 *   window_probe TITLE   prints "topmost 1|0" and the client size, or exits 1
 *                        when no window has that title; then the texts of
 *                        its child controls, one "text ..." line each;
 *                        then the owning process's working set and CPU time. */
#include <windows.h>
#include <psapi.h>
#include <stdio.h>

static BOOL CALLBACK printText(HWND child, LPARAM unused)
{
    wchar_t text[1024];
    (void)unused;
    if (GetWindowTextW(child, text, 1024) > 0)
        printf("text %ls\n", text);
    return TRUE;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window)
        return 1;
    LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    RECT client;
    GetClientRect(window, &client);
    printf("topmost %d\nclient %ldx%ld\n", (style & WS_EX_TOPMOST) ? 1 : 0,
           client.right - client.left, client.bottom - client.top);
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
