// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace meter {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<double> toDouble(std::string_view text, const NumberFormat& format)
{
    const std::string_view sep = format.decimalPoint.empty() ? std::string_view(".")
                                                              : std::string_view(format.decimalPoint);
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    // Rewritten in the form from_chars reads, which knows no locale.
    std::string plain;
    plain.reserve(end - i + 1);
    // from_chars accepts a leading minus but no plus, so a plus is dropped: "+5" goes on as "5".
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain.push_back('-');
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < end && isDigit(text[i])) {
        plain.push_back(text[i++]);
        ++mantissaDigits;
    }
    // The separator may be several bytes, hence the whole-string comparison. With "," as separator
    // "1,5" becomes "1.5", while "1.5" stops at its full stop and is refused below.
    if (text.substr(i, end - i).starts_with(sep)) {
        i += sep.size();
        plain.push_back('.');
        while (i < end && isDigit(text[i])) {
            plain.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    // Digits on both sides count, so "5." and ".5" pass and a lone separator fails.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            plain.push_back(text[i++]);
        std::size_t exponentDigits = 0;
        while (i < end && isDigit(text[i])) {
            plain.push_back(text[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> roundToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Explicit rather than nearbyint: the result must not hang on the
    // floating-point environment's rounding mode.
    double rounded = std::floor(value);
    // 2.5 is floored to 2 and stays, being even; 3.5 to 3, which is odd, and goes up to 4; -1.5 to
    // -2 and stays.
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    // Checked before the cast, which is undefined outside the type's range: 32767.4 passes as
    // 32767, 32767.5 becomes 32768 and is refused.
    if (rounded < std::numeric_limits<std::int16_t>::min()
        || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> toInt16(std::string_view text, const NumberFormat& format)
{
    const auto value = toDouble(text, format);
    if (!value)
        return std::nullopt;
    return roundToInt16(*value);
}

} // namespace meter
