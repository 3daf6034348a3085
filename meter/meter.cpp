// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/meter.h"

#include <charconv>

namespace meter {
namespace {

void appendPadded(std::string& out, int value, int width)
{
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    char digits[8];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    static_cast<void>(ec);   // at most 5 digits: always fits
    for (auto n = end - digits; n < width; ++n)
        out.push_back('0');
    out.append(digits, end);
}

bool isMax(const Reading& r)
{
    return r.Hours == maxReading.Hours && r.Minutes == maxReading.Minutes
        && r.Seconds == maxReading.Seconds && r.Tenths == maxReading.Tenths;
}

} // namespace

std::string readingText(const Reading& r)
{
    std::string text;
    text.reserve(15);
    appendPadded(text, r.Hours, 6);
    text.push_back(':');
    appendPadded(text, r.Minutes, 2);
    text.push_back(':');
    appendPadded(text, r.Seconds, 2);
    text.push_back('.');
    appendPadded(text, r.Tenths, 1);
    return text;
}

TickResult Meter::tick(Interval value)
{
    TickResult result;
    if (!value)
        return result;

    if (Reset) {
        Hours = Minutes = Seconds = Tenths = 0;
        Reset = false;
        result.text = readingText(*this);
        return result;
    }
    if (!Auto_On)
        return result;

    // An interval of 0, or one beyond 16 bits, never matches: no division
    // by zero and no wrapped divisor.
    const auto interval = roundToInt16(*value);
    if (interval && *interval != 0 && Minutes != 0 && Seconds == 0 && Tenths == 0
        && Minutes % *interval == 0)
        result.reminderDue = true;

    // The reading holds at its largest value instead of wrapping to a
    // negative hour count.
    if (isMax(*this))
        return result;

    if (Tenths == 9) {
        ++Seconds;
        Tenths = -1;
        if (Seconds == 60) {
            ++Minutes;
            Seconds = 0;
            if (Minutes == 60) {
                ++Hours;
                Minutes = 0;
            }
        }
    }
    ++Tenths;
    result.text = readingText(*this);
    return result;
}

std::optional<int> ticksToMilestone(const Meter& meter, Interval interval, int within, bool wholeMinutes)
{
    // Ticked ahead on a copy: whatever the tick does, this finds it.
    Meter ahead = meter;
    for (int n = 1; n <= within; ++n) {
        const TickResult result = ahead.tick(interval);
        // A tick that does nothing changes nothing, so no later one does more.
        if (!result.text && !result.reminderDue)
            return n == 1 ? std::nullopt : std::optional(n - 1);
        // A reset: what follows counts from zero.
        if (meter.Reset && n == 1)
            return 1;
        if (result.reminderDue || (wholeMinutes && ahead.Seconds == 0 && ahead.Tenths == 0))
            return n;
    }
    return within;
}

} // namespace meter
