#pragma once

#include "main_window/CommandLine.h"

namespace Module1 {

// Shows the main window, with no owner, and returns; the caller runs the
// event loop.
void Main(const CommandLine::Options& options = {});

} // namespace Module1
