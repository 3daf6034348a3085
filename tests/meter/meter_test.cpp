// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/meter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using meter::Meter;
using meter::Reading;

Meter counting(Reading start = {})
{
    Meter m;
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
    const auto result = m.tick("5");
    EXPECT_EQ(result.text, GetParam().after);
    EXPECT_EQ(meter::readingText(m), GetParam().after);
}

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

TEST(Tick, HoldsAtTheLargestReadingInsteadOfWrapping)
{
    Meter m = counting(meter::maxReading);
    for (int i = 0; i < 20; ++i) {
        const auto result = m.tick("5");
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.reminderDue);
    }
    EXPECT_EQ(meter::readingText(m), "032767:59:59.9");
    m.Reset = true;
    EXPECT_EQ(m.tick("5").text, "000000:00:00.0");
}

TEST(Tick, StoppedTicksChangeNothing)
{
    Meter m;
    static_cast<Reading&>(m) = {0, 10, 0, 0};
    for (int i = 0; i < 50; ++i) {
        const auto result = m.tick("5");
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.reminderDue);
    }
    EXPECT_EQ(meter::readingText(m), "000000:10:00.0");
}

TEST(Tick, ResetWhileCountingZeroesWithoutAdvancing)
{
    Meter m = counting({3, 4, 5, 6});
    m.Reset = true;
    EXPECT_EQ(m.tick("5").text, "000000:00:00.0");
    EXPECT_FALSE(m.Reset);
    EXPECT_TRUE(m.Auto_On);
    EXPECT_EQ(m.tick("5").text, "000000:00:00.1");
}

TEST(Tick, ResetWhileStoppedIsCarriedOutByTheNextTick)
{
    Meter m;
    static_cast<Reading&>(m) = {1, 2, 3, 4};
    m.Reset = true;
    EXPECT_EQ(m.tick("5").text, "000000:00:00.0");
    EXPECT_FALSE(m.Reset);
    EXPECT_FALSE(m.Auto_On);
    EXPECT_FALSE(m.tick("5").text.has_value());
}

TEST(Tick, ResetAtAWholeMinuteTakesPrecedenceOverTheReminder)
{
    Meter m = counting({0, 5, 0, 0});
    m.Reset = true;
    const auto result = m.tick("5");
    EXPECT_FALSE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:00:00.0");
}

class Gate : public testing::TestWithParam<std::string> {};

TEST_P(Gate, ANonNumericIntervalFreezesEverything)
{
    Meter m = counting({0, 4, 59, 9});
    for (int i = 0; i < 30; ++i) {
        const auto result = m.tick(GetParam());
        EXPECT_FALSE(result.text.has_value());
        EXPECT_FALSE(result.reminderDue);
    }
    EXPECT_EQ(meter::readingText(m), "000000:04:59.9");

    m.Reset = true;
    EXPECT_FALSE(m.tick(GetParam()).text.has_value());
    EXPECT_TRUE(m.Reset) << "a pending reset waits for a numeric interval";
    EXPECT_EQ(meter::readingText(m), "000000:04:59.9");

    EXPECT_EQ(m.tick("5").text, "000000:00:00.0");
    EXPECT_EQ(m.tick("5").text, "000000:00:00.1");
}

INSTANTIATE_TEST_SUITE_P(Texts, Gate, testing::Values("", "abc", " ", "5x", "inf", "1e400"));

TEST(Tick, TheReminderOpensOneTickAfterTheWholeMinuteIsShown)
{
    Meter m = counting({0, 4, 59, 9});
    auto result = m.tick("5");
    EXPECT_FALSE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:05:00.0");
    result = m.tick("5");
    EXPECT_TRUE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:05:00.1");
}

TEST(Tick, StartingExactlyAtAWholeMinuteRemindsAtTheFirstCountingTick)
{
    Meter m;
    static_cast<Reading&>(m) = {0, 10, 0, 0};
    EXPECT_FALSE(m.tick("5").reminderDue);
    m.Auto_On = true;
    const auto result = m.tick("5");
    EXPECT_TRUE(result.reminderDue);
    EXPECT_EQ(result.text, "000000:10:00.1");
}

TEST(Tick, TheIntervalIsReadAfreshOnEveryTick)
{
    Meter m = counting({0, 7, 0, 0});
    EXPECT_FALSE(m.tick("5").reminderDue);
    static_cast<Reading&>(m) = {0, 7, 0, 0};
    EXPECT_TRUE(m.tick("7").reminderDue);
}

struct ScheduleCase {
    std::string interval;
    std::string decimalPoint;
    std::vector<int> minutes;   // minute numbers of the readings at which reminders fall due
    std::size_t perHour;
};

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
    std::vector<std::string> due;
    for (int i = 0; i < 2 * 36000; ++i) {
        const auto before = meter::readingText(m);
        if (m.tick(c.interval, format).reminderDue)
            due.push_back(before);
    }
    EXPECT_EQ(meter::readingText(m), "000002:00:00.0") << "counting never stops";

    std::vector<std::string> expected;
    for (int hour = 0; hour < 2; ++hour)
        for (const int minute : c.minutes)
            expected.push_back(meter::readingText(
                {static_cast<std::int16_t>(hour), static_cast<std::int16_t>(minute), 0, 0}));
    EXPECT_EQ(due, expected) << "interval \"" << c.interval << '"';
    EXPECT_EQ(due.size(), 2 * c.perHour);
}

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
