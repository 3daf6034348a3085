// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meter reading and its tick. No clock and no GUI here: whoever owns the
// timer calls tick() and applies what it returns, in this order: show the
// reminder, beep, then write the reading text.

#include "meter/number.h"

#include <cstdint>
#include <optional>
#include <string>

namespace meter {

struct Reading {
    std::int16_t Hours = 0;
    std::int16_t Minutes = 0;   // 0..59 between ticks
    std::int16_t Seconds = 0;   // 0..59 between ticks
    std::int16_t Tenths = 0;    // 0..9 between ticks
};

inline constexpr Reading maxReading{32767, 59, 59, 9};

// "HHHHHH:MM:SS.t": always 14 characters for a reading within its ranges.
std::string readingText(const Reading& reading);

// The reminder interval in minutes, as the interval box's text gives it
// (toDouble() of it); nothing while that text is not a number.
using Interval = std::optional<double>;

struct TickResult {
    bool reminderDue = false;         // show the reminder, then beep
    std::optional<std::string> text;  // the label's new text, when it is to be written
};

struct Meter : Reading {
    bool Auto_On = false;   // counting
    bool Reset = false;     // a reset was requested and is not yet carried out

    // One timer event. While the interval is not a number the tick does
    // nothing at all.
    TickResult tick(Interval interval);
};

// For whoever leaves ticks unrun while nobody sees the reading: how many
// ticks from now until the first that must run at its own tenth, one that
// resets, finds a reminder due or brings the reading to a whole minute (when
// `wholeMinutes`, for the save), or the last one that still advances it;
// `within` if none comes before that. Nothing if the next tick does nothing
// at all: then neither does any after it until the interval, the flags
// or the reading change.
std::optional<int> ticksToMilestone(const Meter& meter, Interval interval, int within = 600,
                                    bool wholeMinutes = true);

} // namespace meter
