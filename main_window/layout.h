// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's controls sit, in pixels of its client area at
// 96 dpi; by name, so that tests can find them too.

#include <QRect>
#include <QSize>

namespace main_window::layout {

inline constexpr QSize window(312, 243);

inline constexpr QRect Command2(8, 8, 49, 25);     // Start
inline constexpr QRect Label1(64, 8, 121, 25);
inline constexpr QRect Text1(184, 8, 33, 25);
inline constexpr QRect Label2(64, 40, 105, 25);
inline constexpr QRect Command3(8, 64, 49, 25);    // Pause
inline constexpr QRect Text2(64, 64, 241, 25);
inline constexpr QRect Frame1(8, 104, 297, 73);
inline constexpr QRect LblTimer(24, 32, 249, 33);  // within Frame1
inline constexpr QRect Command1(16, 185, 105, 49); // Reset
inline constexpr QRect Command4(176, 185, 105, 49); // Exit

struct Placed {
    const char* name;
    QRect rect;   // in the client area
};

inline constexpr Placed controls[] = {
    {"Command2", Command2}, {"Label1", Label1}, {"Text1", Text1}, {"Label2", Label2},
    {"Command3", Command3}, {"Text2", Text2},   {"Frame1", Frame1},
    {"LblTimer", LblTimer.translated(Frame1.topLeft())},
    {"Command1", Command1}, {"Command4", Command4},
};

} // namespace main_window::layout
