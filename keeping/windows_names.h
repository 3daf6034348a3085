// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows' rules for the names in a path, as text alone: built on every
// system so that they are tested everywhere; file_system_windows.cpp is
// where they are applied.

#include "keeping/problem.h"

#include <QString>

#include <optional>

namespace keeping {

// Why Windows would take `path` (either separator; \\?\ and UNC forms
// too) for something other than a file of that name: a device (NUL, CON,
// COM1, aux.ini, NUL:), a data stream inside a file (x.ini:stream), a
// character no name may hold (a?b.ini, a tab), or a last name of dots and
// blanks only, which names the folder. Nothing when it is a file's name.
std::optional<Problem> windowsNameProblem(const QString& path);

} // namespace keeping
