// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user is told of a problem with the kept file, its name or its
// lock: each problem in whole sentences of its own, translated as such,
// with the paths, numbers and the system's reason as placeholders.

#include "keeping/problem.h"

#include <QString>

namespace keeping_messages {

// The message for `problem`, in the user's language; for a terminal, its
// paths without the marks that isolate them.
QString told(const keeping::Problem& problem, bool forTerminal = false);

// A path as the user's system writes it, kept apart from the sentence
// around it (look::isolatedPath) so that a name in another script or
// direction neither reorders the sentence nor is reordered by it.
QString path(const QString& path);

// A count for a translated text's plural forms that falls in the same form
// as `n` in every language, for counts beyond what an int holds too.
int pluralCount(qint64 n);

} // namespace keeping_messages
