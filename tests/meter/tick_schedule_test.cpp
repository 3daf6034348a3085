// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever runs the ticks, and whenever: each tick runs once, at its tenth or
// after it, and the timer is always set for the next one that must run.
#include "meter/tick_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

namespace {

// A meter that must wake at every whole minute (600 ticks) while unseen,
// and at every tick while seen, on a clock and a timer the test moves.
struct Fixture {
    std::int64_t now = 0;
    std::optional<std::int64_t> firesAt;
    std::int64_t ticks = 0;
    std::int64_t early = 0;       // ticks run before their tenth
    std::int64_t shows = 0;
    std::int64_t ticksShown = 0;  // the ticks the reading showed when last shown
    bool seen = false;
    bool counting = true;

    meter::TickSchedule schedule{100, {
        .clock = [this] { return now; },
        .tick = [this] {
            if (!counting)
                return;
            ++ticks;
            if (now < ticks * 100)
                ++early;
        },
        .caughtUp = [this] {
            ++shows;
            ticksShown = ticks;
        },
        .ahead = [this]() -> std::optional<int> {
            if (!counting)
                return std::nullopt;
            return seen ? 1 : static_cast<int>(600 - ticks % 600);
        },
        .wakeIn = [this](std::optional<std::int64_t> ms) {
            firesAt = ms ? std::optional(now + *ms) : std::nullopt;
        },
    }};

    // The timer fires where it was set, and whatever else comes before.
    void runUntil(std::int64_t end, const std::function<void()>& before = {})
    {
        while (firesAt && *firesAt <= end) {
            now = *firesAt;
            schedule.catchUp();
        }
        now = end;
        if (before)
            before();
    }
};

TEST(TickSchedule, EveryWayInKeepsTheCountAndThePlan)
{
    Fixture f;
    f.schedule.start();
    std::mt19937 random(36);
    std::int64_t at = 0;
    for (int step = 0; step < 2000; ++step) {
        at += std::uniform_int_distribution<std::int64_t>(1, 9000)(random);
        const int what = std::uniform_int_distribution(0, 3)(random);
        f.runUntil(at, [&] {
            switch (what) {
            case 0:   // a save for the session, say
                f.schedule.catchUp();
                break;
            case 1:   // shown or hidden
                f.schedule.change([&] { f.seen = !f.seen; });
                break;
            case 2:   // an edit that changes nothing a tick does
                f.schedule.change([] {});
                break;
            default:
                break;
            }
        });
        if (what != 3) {
            ASSERT_EQ(f.ticks, at / 100) << "at " << at;
            ASSERT_EQ(f.ticksShown, f.ticks) << "at " << at;
        }
        ASSERT_TRUE(f.firesAt);
        const std::int64_t next = f.seen ? (f.ticks + 1) * 100 : (f.ticks / 600 + 1) * 60'000;
        ASSERT_EQ(*f.firesAt, next) << "at " << at;
    }
    EXPECT_EQ(f.early, 0);
}

TEST(TickSchedule, ARunOfTicksIsShownOnce)
{
    Fixture f;
    f.schedule.start();
    f.runUntil(60'000);
    EXPECT_EQ(f.ticks, 600);
    EXPECT_EQ(f.shows, 1);
    f.now = 60'050;
    f.schedule.catchUp();   // nothing due: nothing to show
    EXPECT_EQ(f.shows, 1);
}

TEST(TickSchedule, StoppedNoTickRuns)
{
    Fixture f;
    f.schedule.start();
    f.now = 30'000;
    f.schedule.stop();
    EXPECT_EQ(f.ticks, 300);
    EXPECT_FALSE(f.firesAt);
    f.now = 90'000;
    f.schedule.catchUp();
    f.schedule.change([&] { f.seen = true; });
    EXPECT_EQ(f.ticks, 300);
    EXPECT_TRUE(f.seen);
    EXPECT_FALSE(f.firesAt);
}

TEST(TickSchedule, WhileEveryTickWouldDoNothingTheTimerStops)
{
    Fixture f;
    f.counting = false;
    f.seen = true;
    f.schedule.start();
    EXPECT_FALSE(f.firesAt);
    f.now = 3'600'030;
    f.schedule.change([&] { f.counting = true; });
    ASSERT_TRUE(f.firesAt);
    EXPECT_EQ(*f.firesAt, 3'600'100);   // on the beat since the start, nothing owed
    f.runUntil(3'600'100);
    EXPECT_EQ(f.ticks, 1);
}

} // namespace
