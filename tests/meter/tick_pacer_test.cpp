// SPDX-License-Identifier: GPL-3.0-or-later
// How many ticks each timer event stands for.
#include "meter/tick_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// An event, or what the pacer is told between events.
struct Step {
    std::int64_t at;             // ms by the clock
    std::int64_t ticks;          // an event: the ticks it stands for; expect(): the time it gives
    std::int64_t expect = 0;     // not an event but expect() for this tick after those counted
    bool rest = false;           // not an event but rest()
};

Step expect(std::int64_t at, std::int64_t n, std::int64_t due) { return {at, due, n}; }
Step rest(std::int64_t at) { return {at, 0, 0, true}; }

struct PaceCase {
    std::string name;
    std::vector<Step> steps;   // from a start at 900, one period before the first
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class Pacing : public testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, CountsWhatFellDue)
{
    meter::TickPacer pacer(100);
    pacer.start(900);
    for (const Step& s : GetParam().steps) {
        if (s.rest)
            pacer.rest();
        else if (s.expect)
            EXPECT_EQ(pacer.expect(s.at, s.expect), s.ticks) << "expect at " << s.at;
        else
            EXPECT_EQ(pacer.ticksAt(s.at), s.ticks) << "at " << s.at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, Pacing,
    testing::Values(
        PaceCase{"OnTime", {{1000, 1}, {1100, 1}, {1200, 1}, {1300, 1}}},
        // A tick runs at its tenth or after it, never before: an event a
        // little early waits for the next, one late runs what fell due.
        PaceCase{"ALittleEarlyAndLate", {{1000, 1}, {1070, 0}, {1240, 2}, {1290, 0}, {1420, 2}}},
        PaceCase{"AMillisecondEarly", {{1000, 1}, {1099, 0}, {1100, 1}, {1199, 0}}},
        PaceCase{"TooEarlyForTheNextTick", {{1000, 1}, {1040, 0}, {1100, 1}}},
        PaceCase{"HeldUp3s", {{1000, 1}, {4000, 30}}},
        PaceCase{"HeldUpTheLongestGapCounted", {{1000, 1}, {11000, 100}}},
        // Asleep, say: the event is one tick, and the pace goes on from it.
        PaceCase{"ALongerGapIsNotCounted", {{1000, 1}, {11100, 1}, {11200, 1}, {11500, 3}}},
        PaceCase{"WaitingForTheNextTickExcusesNoGap", {{1000, 1}, expect(1000, 1, 1100), {11100, 1}}},
        // Left for later on purpose, as while nobody sees the reading.
        PaceCase{"ASleepOfAMinuteIsOwedInFull",
                 {{1000, 1}, expect(1000, 600, 61000), {61000, 600}, {61100, 1}}},
        PaceCase{"WokenBeforeTheTickItSleptFor", {{1000, 1}, expect(1000, 600, 61000), {31000, 300}, {31100, 1}}},
        // Woken early (a save for the session, say) and left set for the
        // tick it slept for: the rest of the sleep is owed as well.
        PaceCase{"WokenEarlyTheRestOfTheSleepIsStillOwed",
                 {{1000, 1}, expect(1000, 600, 61000), {5000, 40}, {20000, 150}, {61000, 410}, {61100, 1}}},
        PaceCase{"LateAfterASleepWithinTheGapCounted", {{1000, 1}, expect(1000, 600, 61000), {70900, 699}}},
        PaceCase{"LateAfterASleepBeyondTheGapCounted",
                 {{1000, 1}, expect(1000, 600, 61000), {90000, 600}, {90100, 1}}},
        PaceCase{"ASleepIsExcusedOnce",
                 {{1000, 1}, expect(1000, 600, 61000), {61000, 600}, {71100, 1}}},
        // Every tick did nothing: none is owed, however long the rest.
        PaceCase{"ARestPassesOverTheTicks", {{1000, 1}, rest(1000), {50000, 0}, expect(50030, 1, 50100), {50100, 1}}},
        PaceCase{"ARestOfAnHour", {{1000, 1}, rest(1000), expect(3601030, 1, 3601100), {3601100, 1}}},
        PaceCase{"ATickExactlyAtTheEndOfARestIsPassedOver", {rest(900), expect(1500, 1, 1600), {1600, 1}}},
        PaceCase{"RestingAgainBeforeTheTick", {rest(900), expect(1030, 1, 1100), rest(1050), {1100, 0},
                                               expect(1130, 1, 1200), {1200, 1}}}),
    [](const testing::TestParamInfo<PaceCase>& row) { return row.param.name; });

TEST(Pacing, AStartForgetsWhatWasCounted)
{
    meter::TickPacer pacer(100);
    pacer.start(0);
    EXPECT_EQ(pacer.ticksAt(500), 5);
    pacer.start(500);
    EXPECT_EQ(pacer.ticksAt(600), 1);
}

} // namespace
