// SPDX-License-Identifier: GPL-3.0-or-later
// How many ticks each timer event stands for.
#include "meter/tick_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Event {
    std::int64_t at;      // ms by the clock
    std::int64_t ticks;   // the ticks it stands for
};

struct PaceCase {
    std::string name;
    std::vector<Event> events;   // from a start at 900, one period before the first
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class Pacing : public testing::TestWithParam<PaceCase> {};

TEST_P(Pacing, CountsWhatFellDue)
{
    meter::TickPacer pacer(100);
    pacer.start(900);
    for (const Event& e : GetParam().events)
        EXPECT_EQ(pacer.ticksAt(e.at), e.ticks) << "at " << e.at;
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, Pacing,
    testing::Values(
        PaceCase{"OnTime", {{1000, 1}, {1100, 1}, {1200, 1}, {1300, 1}}},
        // Each rounds to the nearest tick: none stalls, none counts twice.
        PaceCase{"ALittleEarlyAndLate", {{1000, 1}, {1070, 1}, {1240, 1}, {1290, 1}, {1420, 1}}},
        PaceCase{"TooEarlyForTheNextTick", {{1000, 1}, {1040, 0}, {1100, 1}}},
        PaceCase{"HeldUp3s", {{1000, 1}, {4000, 30}}},
        PaceCase{"HeldUpTheLongestGapCounted", {{1000, 1}, {11000, 100}}},
        // Asleep, say: the event is one tick, and the pace goes on from it.
        PaceCase{"ALongerGapIsNotCounted", {{1000, 1}, {11100, 1}, {11200, 1}, {11500, 3}}}),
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
