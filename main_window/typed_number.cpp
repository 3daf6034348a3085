// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/typed_number.h"

namespace main_window {

namespace {

constexpr char32_t arabicDecimalSeparator = 0x066B;

// Invisible marks that Arabic and Persian keyboards, and pasting, put
// anywhere in what is typed.
bool isDirectionMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

// Blanks around the number: ASCII ones, the ideographic space that input
// methods type in full-width mode, and the no-break and thin spaces.
bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0 || c == 0x2009 || c == 0x202F;
}

} // namespace

std::string typedNumber(const QString& typed, const QLocale& locale)
{
    const QString decimalPoint = locale.decimalPoint();
    const bool arabicSeparator = decimalPoint == QString(QChar(arabicDecimalSeparator));
    QList<char32_t> text;
    for (const char32_t c : typed.toUcs4())
        if (!isDirectionMark(c))
            text << c;
    qsizetype first = 0, end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;

    QString plain;
    plain.reserve(end - first);
    // One number is written in one script's digits: "٥5" is a slip, not 55.
    std::optional<char32_t> zero;
    bool otherScript = false, exponent = false;
    for (qsizetype i = first; i < end; ++i) {
        const char32_t c = text[i];
        // Only decimal digits: a superscript two has a digit value too.
        if (QChar::category(c) == QChar::Number_DecimalDigit) {
            const char32_t digitZero = c - static_cast<char32_t>(QChar::digitValue(c));
            if (zero && *zero != digitZero)
                return {};
            zero = digitZero;
            otherScript = otherScript || c > 0x7F;
            plain += QLatin1Char(static_cast<char>('0' + QChar::digitValue(c)));
        } else if (arabicSeparator && c == U'.') {
            plain += QChar(arabicDecimalSeparator);
        } else if (c == arabicDecimalSeparator) {
            // It separates decimals and nothing else, whatever the locale.
            plain += decimalPoint;
        } else {
            exponent = exponent || c == U'e' || c == U'E';
            plain += QString::fromUcs4(&c, 1);
        }
    }
    // The exponent is a programmer's notation, written in ASCII digits.
    if (otherScript && exponent)
        return {};
    return plain.toStdString();
}

meter::Interval typedInterval(const QString& typed, const QLocale& locale)
{
    return meter::toDouble(typedNumber(typed, locale), numberFormat(locale));
}

bool accepted(const meter::Interval& interval)
{
    return interval && *interval >= 1 && *interval < 60 && *meter::roundToInt16(*interval) <= 59;
}

std::optional<double> acceptedInterval(const QString& typed, const QLocale& locale)
{
    const auto interval = typedInterval(typed, locale);
    return accepted(interval) ? interval : std::nullopt;
}

meter::NumberFormat numberFormat(const QLocale& locale)
{
    return {locale.decimalPoint().toStdString()};
}

} // namespace main_window
