// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locale-aware conversions of the interval text.
//
// What counts as numeric, whatever the locale:
//   [blanks] [+|-] digits [sep [digits]] [exponent] [blanks]
//   [blanks] [+|-] sep digits [exponent] [blanks]
// where blanks are spaces and tabs, digits are ASCII 0-9, sep is the caller's
// decimal separator and the exponent is e or E, an optional sign and digits
// ("1e3" is 1000). Not numeric: the empty text, group separators ("1,000"),
// hex ("&H10", "0x10"), "inf", "nan", other digit scripts, and any value
// too large or too small in magnitude for a double ("1e400", "1e-400"):
// only finite values are numeric.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meter {

struct NumberFormat {
    // UTF-8; may be more than one byte (e.g. U+066B). Empty means ".".
    std::string decimalPoint = ".";
};

// The value of a numeric text; nothing when it is not numeric.
std::optional<double> toDouble(std::string_view text, const NumberFormat& format = {});

inline bool isNumeric(std::string_view text, const NumberFormat& format = {})
{
    return toDouble(text, format).has_value();
}

// Rounds to the nearest integer, halves to the even neighbour (1.5 and 2.5
// both give 2); nothing when the result lies outside -32768..32767.
std::optional<std::int16_t> roundToInt16(double value);

// A numeric text as a 16-bit integer, rounded as above; nothing when the
// text is not numeric or the rounded value does not fit.
std::optional<std::int16_t> toInt16(std::string_view text, const NumberFormat& format = {});

} // namespace meter
