// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmVelto;

namespace main_window {

// Places the window's controls at their twips on its screen, the whole
// grown in proportion wherever a text in its font would not fit, mirrored
// for a right-to-left layout; fixes the window's size to match.
void placeControls(frmVelto& window);

} // namespace main_window
