// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both windows share of their looks, the same on every system.

#include <QFont>
#include <QIcon>
#include <QStringList>

namespace look {

// The program's icon, built in.
QIcon appIcon();

// The classic dialog font, with metric-compatible stand-ins where it is
// absent, at the size the user chose: `designPoints` of a design drawn at
// 8 pt grow or shrink with it.
QFont dialogFont(qreal designPoints = 8, bool bold = false);

} // namespace look
