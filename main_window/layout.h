// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's controls sit, in pixels of its client area at
// 96 dpi; by name, so that tests can find them too.

#include <QRect>
#include <QSize>

namespace main_window::layout {

inline constexpr QSize window(312, 243);

inline constexpr QRect startButton(8, 8, 49, 25);
inline constexpr QRect intervalLabel(64, 8, 121, 25);
inline constexpr QRect intervalBox(184, 8, 33, 25);
inline constexpr QRect reminderTextLabel(64, 40, 105, 25);
inline constexpr QRect pauseButton(8, 64, 49, 25);
inline constexpr QRect reminderTextBox(64, 64, 241, 25);
inline constexpr QRect readingFrame(8, 104, 297, 73);
inline constexpr QRect readingLabel(24, 32, 249, 33); // within readingFrame
inline constexpr QRect resetButton(16, 185, 105, 49);
inline constexpr QRect exitButton(176, 185, 105, 49);

struct Placed {
    const char* name;   // the control's objectName
    QRect rect;   // in the client area
};

inline constexpr Placed controls[] = {
    {"Command2", startButton},
    {"Label1", intervalLabel},
    {"Text1", intervalBox},
    {"Label2", reminderTextLabel},
    {"Command3", pauseButton},
    {"Text2", reminderTextBox},
    {"Frame1", readingFrame},
    {"LblTimer", readingLabel.translated(readingFrame.topLeft())},
    {"Command1", resetButton},
    {"Command4", exitButton},
};

} // namespace main_window::layout
