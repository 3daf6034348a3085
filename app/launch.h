// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line.h"

#include <optional>

namespace app {

// Shows the main window, with no owner, and returns nothing; the caller
// runs the event loop. Where the program is not to start, gives its exit
// code: 0 when another running meter keeps the same file and has come
// forward instead, 1 when it could not be asked to (the user has been told
// either way).
std::optional<int> launch(const CommandLine::Options& options = {});

} // namespace app
