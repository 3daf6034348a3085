// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder for a message that fits on one line, in pixels of its client
// area at 96 dpi; longer messages add lines below, moving OK down with them.

#include <QRect>
#include <QSize>

namespace reminder::layout {

inline constexpr QSize window(289, 91);
inline constexpr QRect messageLabel(8, 16, 273, 17);
inline constexpr QRect okButton(96, 56, 81, 25);

} // namespace reminder::layout
