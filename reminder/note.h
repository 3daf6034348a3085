// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/message_box.h"

namespace reminder {

// A box that opens by itself while the user may be typing elsewhere (a save
// that failed while counting, what the desktop cannot do for the reminder),
// shown as the reminder is: without the keyboard, above other windows, on
// the workspace in front of the user, asking for attention; only a key
// pressed once it can have been seen answers it. It belongs to no window,
// so that closing the one it concerns does not take it away unread; it is
// deleted once answered.
QMessageBox* openNote(const dialogs::Message& message, QWidget* concerning);

} // namespace reminder
