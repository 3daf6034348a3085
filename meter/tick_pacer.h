// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>

namespace meter {

// How many ticks a timer event stands for, by a monotonic clock in
// milliseconds; ticks fall due one period apart from start(), and none is
// counted before it falls due, however little early the event. Events that
// come late (the GUI thread was busy or stalled) owe the ticks that fell due
// meanwhile; a gap longer than `maxGap` (the machine asleep, a debugger) is
// not counted, and such an event stands for one tick, as does the first one
// after a restart.
//
// The owner may leave ticks unrun on purpose. While every tick would do
// nothing, it says rest(): those ticks are passed over, not owed. Where it
// sets its timer for a later tick than the next (nobody sees the reading),
// it says so with expect(): the ticks up to that one are owed however long
// they wait, also across events that come before it, and the gap is counted
// from there.
class TickPacer {
public:
    static constexpr std::int64_t maxGap = 10'000;

    explicit TickPacer(std::int64_t periodMs) : period(periodMs) {}

    // The timer was started at `now`.
    void start(std::int64_t now)
    {
        base = now;
        counted = 0;
        expected = 0;
        resting = false;
    }

    std::int64_t ticksAt(std::int64_t now)
    {
        if (resting) {
            passOver(now);
            return 0;
        }
        // A tick that ran before its tenth would run with what is about to
        // change at it (an edit, a command): an early event waits for the
        // next.
        const std::int64_t due = (now - base) / period;
        const std::int64_t owed = due - counted;
        if (owed <= 0)
            return 0;
        // Left for later on purpose: owed, however late.
        const std::int64_t deferred = std::clamp<std::int64_t>(expected - counted - 1, 0, owed);
        if (owed - deferred > maxGap / period) {
            // Not counted: what follows is paced from this event.
            base = now - period;
            counted = 1;
            expected = 0;
            return deferred + 1;
        }
        counted = due;
        if (counted >= expected)
            expected = 0;
        return owed;
    }

    // Every tick from now on does nothing, until the next expect().
    void rest() { resting = true; }

    // The next event is for the `n`-th tick (n >= 1) after those counted;
    // gives the time it falls due.
    std::int64_t expect(std::int64_t now, std::int64_t n)
    {
        if (resting) {
            passOver(now);
            resting = false;
        }
        expected = counted + n;
        return base + expected * period;
    }

private:
    // Those up to `now` did nothing: none of them is owed.
    void passOver(std::int64_t now) { counted = std::max(counted, (now - base) / period); }

    std::int64_t period;
    std::int64_t base = 0;
    std::int64_t counted = 0;
    std::int64_t expected = 0;   // the tick the next event is for, if later than the next
    bool resting = false;
};

} // namespace meter
