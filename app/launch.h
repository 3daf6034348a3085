// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line.h"

namespace app {

// Shows the main window, with no owner, and returns; the caller runs the
// event loop. False when the program is not to start: another running meter
// keeps the same file (the user has been told).
bool launch(const CommandLine::Options& options = {});

} // namespace app
