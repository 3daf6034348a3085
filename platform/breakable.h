// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a long path may break in the text of a box: shared by the boxes of
// dialogs/ and the one that stands in for a console.

#include <QFontMetrics>
#include <QList>
#include <QString>

namespace platform {

// The text with places where a line may break (zero-width spaces) in every
// run of characters without a blank that is wider than `width` (a long
// path): after each folder's separator and, in a name still too wide,
// wherever it reaches half the width. Qt breaks lines only at blanks and a
// few marks, so such a run would run off the box's edge. `inserted` gets
// where each added mark stands in the result.
QString breakable(const QString& text, const QFontMetrics& metrics, int width, QList<qsizetype>& inserted);

} // namespace platform
