// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using meter::Meter;
using meter::Reading;

Meter counting(Reading start = {})
{
    Meter m;
    // Assigning through the base reference replaces just the Reading part, so Auto_On and Reset
    // keep the values the Meter was constructed with.
    static_cast<Reading&>(m) = start;
    m.Auto_On = true;
    return m;
}

struct TextCase {
    Reading reading;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class ReadingText : public testing::TestWithParam<TextCase> {};

TEST_P(ReadingText, IsZeroFilledAndFourteenLong)
{
    const auto text = meter::readingText(GetParam().reading);
    EXPECT_EQ(text, GetParam().text);
    // Six digits of hours, two of minutes, two of seconds, one of tenths and three separators make
    // 14.
    EXPECT_EQ(text.size(), 14u);
}

INSTANTIATE_TEST_SUITE_P(Readings, ReadingText,
                         testing::Values(TextCase{{0, 0, 0, 0}, "000000:00:00.0"},
                                         TextCase{{12, 5, 7, 3}, "000012:05:07.3"},
                                         TextCase{{999, 59, 59, 9}, "000999:59:59.9"},
                                         TextCase{{32767, 59, 59, 9}, "032767:59:59.9"}));

struct CarryCase {
    Reading before;
    std::string after;
};

void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.after; }

class Carry : public testing::TestWithParam<CarryCase> {};

TEST_P(Carry, OneCountingTickAdvancesOneTenth)
{
    Meter m = counting(GetParam().before);
    const auto result = m.tick(5);
    EXPECT_EQ(result.text, GetParam().after);
    EXPECT_EQ(meter::readingText(m), GetParam().after);
}

// The cases follow the carry from the tenths up to the hours. From 0:59:59.9 the tenths, seconds
// and minutes return to zero and the hours become 1; from 41:59:58.9 the carry stops at the
// seconds. The last case is the final advance possible.
INSTANTIATE_TEST_SUITE_P(Readings, Carry,
                         testing::Values(CarryCase{{0, 0, 0, 0}, "000000:00:00.1"},
                                         CarryCase{{0, 0, 0, 8}, "000000:00:00.9"},
                                         CarryCase{{0, 0, 0, 9}, "000000:00:01.0"},
                                         CarryCase{{0, 0, 59, 9}, "000000:01:00.0"},
                                         CarryCase{{0, 59, 59, 9}, "000001:00:00.0"},
                                         CarryCase{{0, 4, 59, 9}, "000000:05:00.0"},
                                         CarryCase{{41, 59, 58, 9}, "000041:59:59.0"},
                                         CarryCase{{32766, 59, 59, 9}, "032767:00:00.0"},
                                         CarryCase{{32767, 59, 59, 8}, "032767:59:59.9"}));

// At the largest reading a tick returns no text, since nothing has changed that could be shown. A
// reset is still obeyed there.
TEST(Tick, HoldsAtTheLargestReadingInsteadOfWrapping)
{
    Meter m = counting(meter::maxReading);
    for (int i = 0; i < 20; ++i) {
        const auto result = m.tick(5);
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.reminderDue);
    }
    EXPECT_EQ(meter::readingText(m), "032767:59:59.9");
    m.Reset = true;
    EXPECT_EQ(m.tick(5).text, "000000:00:00.0");
}

TEST(Tick, StoppedTicksChangeNothing)
{
    Meter m;
    // Ten minutes is a multiple of the interval 5, so a counting meter would report a reminder
    // here; being stopped has to suppress that as well as the advance.
    static_cast<Reading&>(m) = {0, 10, 0, 0};
    for (int i = 0; i < 50; ++i) {
        const auto result = m.tick(5);
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.reminderDue);
    }
    EXPECT_EQ(meter::readingText(m), "000000:10:00.0");
}

// The reset uses up the whole tick: it shows 00.0 rather than 00.1 and clears its own request
// flag. Auto_On is left alone, so the following tick counts on from zero.
TEST(Tick, ResetWhileCountingZeroesWithoutAdvancing)
{
    Meter m = counting({3, 4, 5, 6});
    m.Reset = true;
    EXPECT_EQ(m.tick(5).text, "000000:00:00.0");
    EXPECT_FALSE(m.Reset);
    EXPECT_TRUE(m.Auto_On);
    EXPECT_EQ(m.tick(5).text, "000000:00:00.1");
}

TEST(Tick, ResetWhileStoppedIsCarriedOutByTheNextTick)
{
    Meter m;
    static_cast<Reading&>(m) = {1, 2, 3, 4};
    m.Reset = true;
    EXPECT_EQ(m.tick(5).text, "000000:00:00.0");
    EXPECT_FALSE(m.Reset);
    EXPECT_FALSE(m.Auto_On);
    EXPECT_FALSE(m.tick(5).text.has_value());
}

TEST(Tick, ResetAtAWholeMinuteTakesPrecedenceOverTheReminder)
{
    // At 5:00.0 with interval 5 this tick would make the reminder due. The reset has to win, or a
    // reminder would be reported for a reading that is being wiped.
    Meter m = counting({0, 5, 0, 0});
    m.Reset = true;
    const auto result = m.tick(5);
    EXPECT_FALSE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:00:00.0");
}

class Gate : public testing::TestWithParam<std::string> {};

TEST_P(Gate, ANonNumericIntervalFreezesEverything)
{
    Meter m = counting({0, 4, 59, 9});
    for (int i = 0; i < 30; ++i) {
        const auto result = m.tick(meter::toDouble(GetParam()));
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.reminderDue);
    }
    EXPECT_EQ(meter::readingText(m), "000000:04:59.9");

    m.Reset = true;
    EXPECT_FALSE(m.tick(meter::toDouble(GetParam())).text.has_value());
    EXPECT_TRUE(m.Reset) << "a pending reset waits for a numeric interval";
    EXPECT_EQ(meter::readingText(m), "000000:04:59.9");

    EXPECT_EQ(m.tick(5).text, "000000:00:00.0");
    EXPECT_EQ(m.tick(5).text, "000000:00:00.1");
}

// The text has to be a finite number as a whole: "5x" fails on its tail, and "inf" and "1e400" are
// refused too. A blank alone is no number, while " 5" counts as 5 in the Schedule cases.
INSTANTIATE_TEST_SUITE_P(Texts, Gate, testing::Values("", "abc", " ", "5x", "inf", "1e400"));

// The reminder is judged on the reading before the tick advances it. At 4:59.9 nothing is due
// although the tick shows 5:00.0; the next tick starts from 5:00.0, reports the reminder and moves
// on to 5:00.1.
TEST(Tick, TheReminderOpensOneTickAfterTheWholeMinuteIsShown)
{
    Meter m = counting({0, 4, 59, 9});
    auto result = m.tick(5);
    EXPECT_FALSE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:05:00.0");
    result = m.tick(5);
    EXPECT_TRUE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:05:00.1");
}

TEST(Tick, StartingExactlyAtAWholeMinuteRemindsAtTheFirstCountingTick)
{
    Meter m;
    static_cast<Reading&>(m) = {0, 10, 0, 0};
    EXPECT_FALSE(m.tick(5).reminderDue);
    m.Auto_On = true;
    const auto result = m.tick(5);
    EXPECT_TRUE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:10:00.1");
}

TEST(Tick, TheIntervalIsReadAfreshOnEveryTick)
{
    Meter m = counting({0, 7, 0, 0});
    EXPECT_FALSE(m.tick(5).reminderDue);
    // The first tick moved the reading to 7:00.1, where no reminder is due, so it is put back.
    // Seven is no multiple of 5 but is one of 7.
    static_cast<Reading&>(m) = {0, 7, 0, 0};
    EXPECT_TRUE(m.tick(7).reminderDue);
}

struct ScheduleCase {
    std::string interval;
    std::string decimalPoint;
    std::vector<int> minutes;   // minute numbers of the readings at which reminders fall due
    std::size_t perHour;
};

// Starts at n, not 0, because no reminder falls due at minute 0 of an hour. For 7 it gives 7, 14
// and so on to 56, eight entries. n must be positive: with 0 the loop would never end.
std::vector<int> everyMultiple(int n)
{
    std::vector<int> result;
    for (int m = n; m < 60; m += n)
        result.push_back(m);
    return result;
}

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << '"' << c.interval << '"'; }

class Schedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, RemindersOverTwoSimulatedHours)
{
    const auto& c = GetParam();
    const meter::NumberFormat format{c.decimalPoint};
    Meter m = counting();
    const meter::Interval interval = meter::toDouble(c.interval, format);
    std::vector<std::string> due;
    for (int i = 0; i < 2 * 36000; ++i) {
        // Taken before the tick, because the reminder is decided on that reading; afterwards it
        // would be a tenth later and miss the expected list.
        const auto before = meter::readingText(m);
        if (m.tick(interval).reminderDue)
            due.push_back(before);
    }
    EXPECT_EQ(meter::readingText(m), "000002:00:00.0") << "counting never stops";

    std::vector<std::string> expected;
    // The minute within the hour decides, not the total time run. With 7, the second hour starts
    // again at 1:07, whereas multiples of the total would give 1:03.
    for (int hour = 0; hour < 2; ++hour)
        for (const int minute : c.minutes)
            expected.push_back(meter::readingText(
                {static_cast<std::int16_t>(hour), static_cast<std::int16_t>(minute), 0, 0}));
    EXPECT_EQ(due, expected) << "interval \"" << c.interval << '"';
    EXPECT_EQ(due.size(), 2 * c.perHour);
}

// The interval acts as a whole number of minutes, with halves rounded to even and the sign
// dropped: 2.5 and 1.5 both act as 2, 59.5 as 60, and -5 as 5. Zero, reached also from 0.4 and
// -0.2, gives no reminders, and neither does 60 or more, since minutes run only to 59.
INSTANTIATE_TEST_SUITE_P(
    Intervals, Schedule,
    testing::Values(ScheduleCase{"5", ".", everyMultiple(5), 11},
                    ScheduleCase{"1", ".", everyMultiple(1), 59},
                    ScheduleCase{"7", ".", everyMultiple(7), 8},
                    ScheduleCase{" 5", ".", everyMultiple(5), 11},
                    ScheduleCase{"-5", ".", everyMultiple(5), 11},
                    ScheduleCase{"2.5", ".", everyMultiple(2), 29},
                    ScheduleCase{"1.5", ".", everyMultiple(2), 29},
                    ScheduleCase{"2,5", ",", everyMultiple(2), 29},
                    ScheduleCase{"59", ".", {59}, 1},
                    ScheduleCase{"59.5", ".", {}, 0},
                    ScheduleCase{"60", ".", {}, 0},
                    ScheduleCase{"0", ".", {}, 0},
                    ScheduleCase{"0.4", ".", {}, 0},
                    ScheduleCase{"-0.2", ".", {}, 0},
                    ScheduleCase{"40000", ".", {}, 0},
                    ScheduleCase{"1e9", ".", {}, 0},
                    ScheduleCase{"-32768", ".", {}, 0}));

} // namespace

namespace {

struct MilestoneCase {
    const char* name;
    Reading reading;
    bool counting;
    bool reset;
    std::string interval;
    int within;
    // Empty when no tick would change anything, so there is nothing to wait for. Reaching the
    // limit in `within` is different and gives that limit as a number.
    std::optional<int> ticks;
    bool wholeMinutes = true;   // they are milestones (a kept file is saved at each)
};

void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.name; }

class Milestone : public testing::TestWithParam<MilestoneCase> {};

TEST_P(Milestone, IsTheFirstTickThatMustRunOnTime)
{
    const auto& c = GetParam();
    Meter m;
    static_cast<Reading&>(m) = c.reading;
    m.Auto_On = c.counting;
    m.Reset = c.reset;
    EXPECT_EQ(meter::ticksToMilestone(m, meter::toDouble(c.interval), c.within, c.wholeMinutes), c.ticks);
}

constexpr Reading zero{};
constexpr std::optional<int> never;

// From 0:00.0 a whole minute takes 600 ticks, from 5:00.1 it takes 599. At 5:00.0 the answer is 1,
// as the reminder comes with the tick that leaves the minute. From 32767:59:59.5 it is 4, the tick
// that reaches .9, after which the meter holds. With whole minutes left out, the first reminder
// from zero comes at 3000 + 1 ticks, and from 5:00.1 at 2999 + 1.
INSTANTIATE_TEST_SUITE_P(
    Readings, Milestone,
    testing::Values(MilestoneCase{"stopped", {0, 3, 7, 2}, false, false, "5", 600, never},
                    MilestoneCase{"stopped with a reset waiting", {0, 3, 7, 2}, false, true, "5", 600, 1},
                    MilestoneCase{"frozen", {0, 3, 7, 2}, true, false, "", 600, never},
                    MilestoneCase{"a reset waiting, frozen", {0, 3, 7, 2}, true, true, "x", 600, never},
                    MilestoneCase{"from zero: the first whole minute", zero, true, false, "5", 600, 600},
                    MilestoneCase{"a carry into a reminder's minute", {0, 4, 59, 9}, true, false, "5", 600, 1},
                    MilestoneCase{"the reminder itself", {0, 5, 0, 0}, true, false, "5", 600, 1},
                    MilestoneCase{"after the reminder", {0, 5, 0, 1}, true, false, "5", 600, 599},
                    MilestoneCase{"no reminder at this minute", {0, 6, 0, 0}, true, false, "5", 600, 600},
                    MilestoneCase{"no reminder at minute 0", {1, 0, 0, 0}, true, false, "1", 600, 600},
                    MilestoneCase{"looking no further", zero, true, false, "5", 10, 10},
                    MilestoneCase{"the last tick that advances", {32767, 59, 59, 5}, true, false, "5", 600, 4},
                    MilestoneCase{"held at the largest reading", meter::maxReading, true, false, "5", 600,
                                  never},
                    // Nothing kept: only reminders and resets are milestones.
                    MilestoneCase{"nothing kept: the first reminder", zero, true, false, "5", 36000, 3001, false},
                    MilestoneCase{"nothing kept: past a reminder", {0, 5, 0, 1}, true, false, "5", 36000, 3000, false},
                    MilestoneCase{"nothing kept: a reset waiting", {0, 3, 7, 2}, true, true, "5", 36000, 1, false},
                    MilestoneCase{"nothing kept, never a reminder: an hour", zero, true, false, "0", 36000, 36000,
                                  false},
                    MilestoneCase{"nothing kept: the last tick that advances", {32767, 59, 59, 5}, true, false, "5",
                                  36000, 4, false}));

} // namespace

namespace {

// Ticks that do more than advance the reading, by their number from the
// start, over two hours; `wakes`, if given, runs them as a sleeper would:
// each time up to the milestone at once, recording where it stopped.
std::set<int> eventsOverTwoHours(Meter m, meter::Interval interval, std::set<int>* wakes = nullptr)
{
    constexpr int end = 2 * 36000;
    std::set<int> events;
    int n = 0;
    // Runs one tick and notes it if it reports a reminder or brings the reading to a whole minute.
    // The sleeper's last stretch can run past the end, where the plain run does not go, so events
    // beyond it are dropped to keep the two sets comparable.
    auto run = [&] {
        ++n;
        const auto result = m.tick(interval);
        if (n <= end && (result.reminderDue || (result.text && m.Seconds == 0 && m.Tenths == 0)))
            events.insert(n);
    };
    while (n < end) {
        const auto ahead = wakes ? meter::ticksToMilestone(m, interval) : std::optional(1);
        if (!ahead)
            break;
        for (int i = 0; i < *ahead; ++i)
            run();
        if (wakes)
            wakes->insert(n);
    }
    return events;
}

TEST(Milestone, ASleeperWakesForEveryReminderAndWholeMinute)
{
    for (const double interval : {5, 7, 1, 59, 0}) {
        // From 3:12.4 the first whole minute comes after 600 - 124 = 476 ticks, and the last one
        // within two hours at tick 71876. The next is at 72476, beyond the end at 72000, which
        // accounts for the one extra wake allowed below.
        const Meter m = counting({0, 3, 12, 4});
        const auto all = eventsOverTwoHours(m, interval);
        std::set<int> wakes;
        EXPECT_EQ(eventsOverTwoHours(m, interval, &wakes), all) << "interval " << interval;
        // Equal event sets alone prove little, as both runs tick the same meter. What counts is
        // that each event falls on the last tick of a stretch: one in the middle would reach a
        // real sleeper late.
        std::set<int> missed;
        std::set_difference(all.begin(), all.end(), wakes.begin(), wakes.end(),
                            std::inserter(missed, missed.end()));
        EXPECT_TRUE(missed.empty()) << "interval " << interval << ": ticks run late, the first "
                                    << (missed.empty() ? 0 : *missed.begin());
        // No more than once a minute, and once more for each reminder.
        EXPECT_LE(wakes.size(), all.size() + 1) << "interval " << interval;
    }
}

} // namespace
