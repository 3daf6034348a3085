// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using meter::NumberFormat;

struct DoubleCase {
    std::string text;
    std::string decimalPoint;
    // Empty when the text must be rejected.
    std::optional<double> value;
};

// Cut to 20 characters so that a long text does not flood the output.
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 20) << '"'; }

class ToDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(ToDouble, ParsesOrRejects)
{
    const auto& c = GetParam();
    const auto value = meter::toDouble(c.text, NumberFormat{c.decimalPoint});
    // Has to be an ASSERT: the value is dereferenced below, which an empty optional does not
    // allow.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (c.value) {
        EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(meter::isNumeric(c.text, NumberFormat{c.decimalPoint}), c.value.has_value());
}

// Blanks and tabs around the number are allowed, a line feed is not. A number too large or too
// small for a double, such as 1e400 or 1e-400, is rejected and not turned into infinity or zero.
// Digit grouping and hexadecimal forms are rejected too. A separator may have more than one byte;
// the literal that uses one is split before its 5, which would otherwise be read as part of the
// hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, ToDouble,
    testing::Values(
        DoubleCase{"5", ".", 5}, DoubleCase{" 5", ".", 5}, DoubleCase{"5 ", ".", 5},
        DoubleCase{"\t5\t", ".", 5}, DoubleCase{"+5", ".", 5}, DoubleCase{"-5", ".", -5},
        DoubleCase{"2.5", ".", 2.5}, DoubleCase{".5", ".", 0.5}, DoubleCase{"5.", ".", 5},
        DoubleCase{"-0", ".", 0}, DoubleCase{"1e3", ".", 1000}, DoubleCase{"2.5E-1", ".", 0.25},
        DoubleCase{"007", ".", 7}, DoubleCase{"1e9", ".", 1e9},
        DoubleCase{"", ".", std::nullopt}, DoubleCase{"   ", ".", std::nullopt},
        DoubleCase{"abc", ".", std::nullopt}, DoubleCase{"5a", ".", std::nullopt},
        DoubleCase{"5 5", ".", std::nullopt}, DoubleCase{".", ".", std::nullopt},
        DoubleCase{"-", ".", std::nullopt}, DoubleCase{"+-5", ".", std::nullopt},
        DoubleCase{"1e", ".", std::nullopt}, DoubleCase{"1e+", ".", std::nullopt},
        DoubleCase{"e5", ".", std::nullopt}, DoubleCase{"1,000", ".", std::nullopt},
        DoubleCase{"0x10", ".", std::nullopt}, DoubleCase{"&H10", ".", std::nullopt},
        DoubleCase{"inf", ".", std::nullopt}, DoubleCase{"nan", ".", std::nullopt},
        DoubleCase{"1e400", ".", std::nullopt}, DoubleCase{"1e-400", ".", std::nullopt},
        DoubleCase{"\xd9\xa5", ".", std::nullopt},   // ARABIC-INDIC DIGIT FIVE
        DoubleCase{"5\n", ".", std::nullopt},
        // The caller's separator replaces the point.
        DoubleCase{"2,5", ",", 2.5}, DoubleCase{"2.5", ",", std::nullopt},
        DoubleCase{",5", ",", 0.5}, DoubleCase{"2\xd9\xab" "5", "\xd9\xab", 2.5},
        DoubleCase{"2.5", "", 2.5}));

// Length alone is no reason to reject: 50000 zeros before a 7 still give 7. A 1 with 50000 zeros
// after it fails because it exceeds the range of a double.
TEST(ToDouble, VeryLongTextsAreHandled)
{
    EXPECT_FALSE(meter::isNumeric("1" + std::string(50000, '0')));
    EXPECT_FALSE(meter::isNumeric(std::string(50000, 'x')));
    EXPECT_DOUBLE_EQ(*meter::toDouble(std::string(50000, '0') + "7"), 7.0);
}

struct RoundCase {
    double value;
    // Empty when the rounded value does not fit 16 bits.
    std::optional<std::int16_t> result;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value; }

class RoundToInt16 : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16, HalvesGoToEven)
{
    EXPECT_EQ(meter::roundToInt16(GetParam().value), GetParam().result) << GetParam().value;
}

// The range is checked after rounding. 32767.5 lies between 32767 and the even 32768, goes up and
// no longer fits, while -32768.5 goes to the even -32768 and does. -32768.51 is past the half,
// becomes -32769 and is rejected.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToInt16,
    testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                    RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                    RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{59.5, 60},
                    RoundCase{-0.2, 0}, RoundCase{32767.0, 32767}, RoundCase{32767.5, std::nullopt},
                    RoundCase{-32768.0, -32768}, RoundCase{-32768.5, -32768},
                    RoundCase{-32768.51, std::nullopt}, RoundCase{40000.0, std::nullopt},
                    RoundCase{NAN, std::nullopt}, RoundCase{INFINITY, std::nullopt}));

// "2,5" is read as 2.5 and then rounded to the even 2. An empty result has two causes that it does
// not tell apart: 40000 is numeric but too large, abc is not numeric at all.
TEST(ToInt16, CombinesTheTestAndTheRounding)
{
    EXPECT_EQ(meter::toInt16(" 5"), 5);
    EXPECT_EQ(meter::toInt16("2,5", NumberFormat{","}), 2);
    EXPECT_EQ(meter::toInt16("40000"), std::nullopt);
    EXPECT_EQ(meter::toInt16("abc"), std::nullopt);
}

} // namespace
