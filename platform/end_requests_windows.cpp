// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/end_requests.h"

namespace platform {

// Windows ends a program through its windows (WM_CLOSE, the session's end),
// which the windows handle themselves: nothing arrives here.
EndRequests::EndRequests(QObject* parent) : QObject(parent) {}

EndRequests::~EndRequests() = default;

void EndRequests::readSignals() {}

} // namespace platform
