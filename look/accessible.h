// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

namespace look {

// Has assistive technology present every widget of the class `className`
// (its Q_OBJECT name) in `role`: a plain top-level widget would be shown as
// a filler, which screen readers do not present as a window.
void presentAs(const char* className, QAccessible::Role role);

} // namespace look
