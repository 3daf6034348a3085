/* Reports, from inside Wine, how Windows sees a top-level window:
 *   window_probe TITLE   prints "topmost 1|0" and the client size, or exits 1
 *                        when no window has that title. */
#include <windows.h>
#include <stdio.h>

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
    return 0;
}
