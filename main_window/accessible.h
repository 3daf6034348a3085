// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace main_window {

// Shows the main window to assistive technology as an application's frame.
void installAccessibility();

} // namespace main_window
