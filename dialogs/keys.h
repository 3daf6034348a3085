// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How keys work on both windows' buttons and in their boxes.

class QDialog;
class QPushButton;

namespace dialogs {

// Return and Enter press the button while it has the focus, as Space does,
// though it is no default button; a held key presses it once.
void pressOnReturn(QPushButton* button);

// Runs a modal box that only a fresh key press answers: the repeats of a key
// held when it opened (the Return that pressed Reset) would otherwise answer
// it before it is read.
int execForFreshKeys(QDialog& box);

} // namespace dialogs
