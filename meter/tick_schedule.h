// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meter/tick_pacer.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace meter {

// When the meter's ticks run. A tick falls due every period from start();
// the timer wakes the program only for the next tick that must run at its
// own tenth, and every tick due by then runs when it wakes, each in full and
// in order. Every way in runs the ticks due so far and then plans the next
// wake before it returns, so no caller can leave the timer set for a plan the
// pacer no longer holds.
class TickSchedule {
public:
    struct Hooks {
        // A monotonic clock in milliseconds.
        std::function<std::int64_t()> clock;
        // One tick, with everything it does but showing the reading.
        std::function<void()> tick;
        // After one tick or more: show the reading they left, once.
        std::function<void()> caughtUp;
        // How many ticks from now to the first that must run at its own
        // tenth (at least 1); nothing while every tick would do nothing.
        std::function<std::optional<int>()> ahead;
        // Sets the timer to fire in so many milliseconds, or stops it.
        std::function<void(std::optional<std::int64_t>)> wakeIn;
    };

    TickSchedule(std::int64_t periodMs, Hooks h) : pacer(periodMs), hooks(std::move(h)) {}

    // Ticking from now on, the first tick one period from now.
    void start()
    {
        pacer.start(hooks.clock());
        running = true;
        plan();
    }

    // The timer fired, or someone needs the reading as it is by now.
    void catchUp()
    {
        change([] {});
    }

    // `what` changes what a tick does (a command, an edit): the ticks due
    // before it run as they were, those after it as it leaves them.
    template <class Change>
    void change(Change&& what)
    {
        if (!running || busy) {
            // Within a run of ticks (one that opens a window, say), the run
            // plans once it is over.
            what();
            return;
        }
        runDue();
        what();
        plan();
    }

    // Runs what is due; no tick runs after this.
    void stop()
    {
        if (running && !busy)
            runDue();
        running = false;
        hooks.wakeIn(std::nullopt);
    }

    // Paces by another clock from now on, the ticks counted by the old one
    // forgotten.
    void setClock(std::function<std::int64_t()> c)
    {
        hooks.clock = std::move(c);
        if (running)
            start();
    }

private:
    void runDue()
    {
        busy = true;
        const auto n = pacer.ticksAt(hooks.clock());
        for (auto i = n; i > 0; --i)
            hooks.tick();
        if (n > 0)
            hooks.caughtUp();
        busy = false;
    }

    void plan()
    {
        const auto ahead = hooks.ahead();
        if (!ahead) {
            pacer.rest();
            hooks.wakeIn(std::nullopt);
            return;
        }
        const std::int64_t now = hooks.clock();
        const std::int64_t due = pacer.expect(now, *ahead);
        hooks.wakeIn(due > now ? due - now : 0);
    }

    TickPacer pacer;
    Hooks hooks;
    bool running = false;
    bool busy = false;   // running ticks
};

} // namespace meter
