// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace meter {

// How many ticks a timer event stands for, by a monotonic clock in
// milliseconds. Events that come late (the GUI thread was busy or stalled)
// owe the ticks that fell due meanwhile; a gap longer than `maxGap` (the
// machine asleep, a debugger) is not counted, and such an event stands for
// one tick, as does the first one after a restart.
class TickPacer {
public:
    static constexpr std::int64_t maxGap = 10'000;

    explicit TickPacer(std::int64_t periodMs) : period(periodMs) {}

    // The timer was started at `now`.
    void start(std::int64_t now)
    {
        base = now;
        counted = 0;
    }

    std::int64_t ticksAt(std::int64_t now)
    {
        // Rounded to the nearest tick, so that an event a little early by
        // this clock neither stalls the reading nor counts twice later.
        const std::int64_t due = (now - base + period / 2) / period;
        const std::int64_t owed = due - counted;
        if (owed <= 0)
            return 0;
        if (owed > maxGap / period) {
            // Not counted: what follows is paced from this event.
            base = now - period;
            counted = 0;
            return ticksAt(now);
        }
        counted = due;
        return owed;
    }

private:
    std::int64_t period;
    std::int64_t base = 0;
    std::int64_t counted = 0;
};

} // namespace meter
