// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/typed_number.h"

namespace main_window {

namespace {

constexpr char32_t arabicDecimalSeparator = 0x066B;

} // namespace

std::string typedNumber(const QString& typed, const QLocale& locale)
{
    const bool arabicSeparator = locale.decimalPoint() == QString(QChar(arabicDecimalSeparator));
    QString plain;
    plain.reserve(typed.size());
    for (const char32_t c : typed.toUcs4()) {
        // Only decimal digits: a superscript two has a digit value too.
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            plain += QLatin1Char(static_cast<char>('0' + QChar::digitValue(c)));
        else if (arabicSeparator && c == U'.')
            plain += QChar(arabicDecimalSeparator);
        else
            plain += QString::fromUcs4(&c, 1);
    }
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
