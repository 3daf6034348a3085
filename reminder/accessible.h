// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frMessage;

namespace reminder {

// Shows the Reminder window to assistive technology as an alert, which
// screen readers present with its message (the label's text) when it opens.
void installAccessibility();

// Has a screen reader say the open reminder's message again, whether the
// window is in front, behind the active one or coming back from the taskbar.
void announce(frMessage* reminder);

} // namespace reminder
