// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

class EndRequests;

// Until called again with nullptr: a broken X11 connection is announced by
// the requests' displayLost(), just before Qt ends the program.
void watchX11Connection(EndRequests* requests);

} // namespace platform
