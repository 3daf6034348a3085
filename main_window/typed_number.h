// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/meter.h"
#include "meter/number.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace main_window {

// The interval as the meter reads it: a digit of any decimal script
// (Arabic-Indic, Persian, Devanagari, full-width, ...) as the ASCII digit of
// the same value, so that it reads as the number it shows; the Arabic
// decimal separator (U+066B) as the locale's, and where the locale's is the
// Arabic one, a full stop as well, which is how glibc's Arabic locales and
// most keyboards write it. Direction marks are dropped, and blanks around
// the number (ideographic, no-break and thin spaces too) trimmed. Digits of
// two scripts in one number, or an exponent with digits other than ASCII,
// give a text that is no number.
std::string typedNumber(const QString& typed, const QLocale& locale);

// The interval a text gives, as the tick reads it.
meter::Interval typedInterval(const QString& typed, const QLocale& locale);

// Whether the box accepts the interval: a number from 1 to 59 once the tick
// has rounded it (59.5 is below 60 but rounds to 60, which no minute
// reaches).
bool accepted(const meter::Interval& interval);

// The interval in minutes, where the box accepts the text; nothing for any
// other text, the empty one too.
std::optional<double> acceptedInterval(const QString& typed, const QLocale& locale);

// How the meter reads numbers in the locale.
meter::NumberFormat numberFormat(const QLocale& locale);

} // namespace main_window
