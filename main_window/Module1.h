#pragma once

namespace Module1 {

// Shows the main window, with no owner, and returns; the caller runs the
// event loop.
void Main();

} // namespace Module1
