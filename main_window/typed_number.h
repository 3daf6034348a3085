// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/number.h"

#include <QLocale>
#include <QString>

#include <string>

namespace main_window {

// The interval as the meter reads it: a digit of any decimal script
// (Arabic-Indic, Persian, Devanagari, full-width, ...) as the ASCII digit of
// the same value, so that it reads as the number it shows; and where the
// locale's decimal separator is the Arabic one (U+066B), a full stop as well,
// which is how glibc's Arabic locales and most keyboards write it.
std::string typedNumber(const QString& typed, const QLocale& locale);

// How the meter reads numbers in the locale.
meter::NumberFormat numberFormat(const QLocale& locale);

} // namespace main_window
