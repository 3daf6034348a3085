// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

namespace {

using meter::Reading;
namespace profile = meter::profile;

// Defined in this unnamed namespace, not in meter, so googletest's own EXPECT_EQ would not find it
// by argument-dependent lookup. Readings are therefore compared with EXPECT_TRUE(a == b).
bool operator==(const Reading& a, const Reading& b)
{
    return a.Hours == b.Hours && a.Minutes == b.Minutes && a.Seconds == b.Seconds && a.Tenths == b.Tenths;
}

TEST(Profile, WritesTheFormatByteForByte)
{
    EXPECT_EQ(profile::write("", {12, 5, 7, 3}),
              "[Auto Cycle Time]\nHours= 12\nMinutes= 5\nSeconds= 7\nTenths= 3\n");
    EXPECT_EQ(profile::write("", {0, 0, 0, 0}),
              "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 0\nTenths= 0\n");
}

TEST(Profile, RoundTrips)
{
    for (const Reading r : {Reading{0, 0, 0, 0}, Reading{12, 5, 7, 3}, Reading{32767, 59, 59, 9},
                            Reading{1, 0, 59, 0}}) {
        const auto back = profile::read(profile::write("", r));
        ASSERT_TRUE(std::holds_alternative<Reading>(back));
        EXPECT_TRUE(std::get<Reading>(back) == r) << profile::write("", r);
    }
}

struct RewriteCase {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class Rewrite : public testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrite, KeepsEverythingElse)
{
    EXPECT_EQ(profile::write(GetParam().before, {1, 2, 3, 4}), GetParam().after);
}

// Section and key names match in any case; the header keeps its spelling, but a rewritten key line
// takes the standard form, so "HOURS=5" becomes "Hours= 1". Missing keys go in before the blank
// line that ends the section, not after it. New lines follow the file's own line endings, and a
// last line without one, like "k=v", is ended first so that the new header does not run into it. A
// repeated section is left alone.
INSTANTIATE_TEST_SUITE_P(
    Files, Rewrite,
    testing::Values(
        RewriteCase{"replaces_in_place",
                    "; kept by hand\n[Other]\nHours=99\n\n[Auto Cycle Time]\nHours= 7\nDirOrders=C:\\orders\nMinutes= 8\nSeconds= 9\nTenths= 0\n\n[Last]\nx=1\n",
                    "; kept by hand\n[Other]\nHours=99\n\n[Auto Cycle Time]\nHours= 1\nDirOrders=C:\\orders\nMinutes= 2\nSeconds= 3\nTenths= 4\n\n[Last]\nx=1\n"},
        RewriteCase{"adds_missing_keys_at_the_end_of_the_section",
                    "[auto cycle time]\nHOURS=5\nDirOrders=x\n\n[Next]\na=b\n",
                    "[auto cycle time]\nHours= 1\nDirOrders=x\nMinutes= 2\nSeconds= 3\nTenths= 4\n\n[Next]\na=b\n"},
        RewriteCase{"appends_a_missing_section",
                    "[Other]\nk=v",
                    "[Other]\nk=v\n[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\nTenths= 4\n"},
        RewriteCase{"keeps_windows_line_endings",
                    "[Auto Cycle Time]\r\nHours= 7\r\nDirOrders=D:\\\r\n",
                    "[Auto Cycle Time]\r\nHours= 1\r\nDirOrders=D:\\\r\nMinutes= 2\r\nSeconds= 3\r\nTenths= 4\r\n"},
        RewriteCase{"keeps_a_utf8_byte_order_mark",
                    "\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 7\r\nMinutes= 8\r\nSeconds= 9\r\n",
                    "\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 1\r\nMinutes= 2\r\nSeconds= 3\r\nTenths= 4\r\n"},
        // The reader takes only the first mark as one; so must the writer,
        // or what it writes would not read back.
        RewriteCase{"a_second_mark_is_text",
                    "\xEF\xBB\xBF\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 7\r\n",
                    "\xEF\xBB\xBF\xEF\xBB\xBF[Auto Cycle Time]\r\nHours= 7\r\n[Auto Cycle Time]\r\nHours= 1\r\nMinutes= 2\r\nSeconds= 3\r\nTenths= 4\r\n"},
        RewriteCase{"a_byte_order_mark_alone",
                    "\xEF\xBB\xBF",
                    "\xEF\xBB\xBF[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\nTenths= 4\n"},
        RewriteCase{"only_the_first_section_counts",
                    "[Auto Cycle Time]\nHours=1\n[Auto Cycle Time]\nHours=2\n",
                    "[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\nTenths= 4\n[Auto Cycle Time]\nHours=2\n"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Profile, NegativeValuesCarryNoBlank)
{
    // The blank after the equals sign stands where a minus sign would go, so 3 is written as "= 3"
    // and -3 as "=-3".
    EXPECT_NE(profile::write("", {-3, 0, 0, 0}).find("Hours=-3\n"), std::string::npos);
}

struct ReadCase {
    const char* name;
    std::string text;
    // A file gives either a reading or a Problem with its kind, key and offending text; the
    // alternative held here selects which half of the test runs.
    std::variant<Reading, profile::Problem> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Read : public testing::TestWithParam<ReadCase> {};

TEST_P(Read, TakesOrRejectsTheFile)
{
    const auto result = profile::read(GetParam().text);
    if (const auto* want = std::get_if<Reading>(&GetParam().expected)) {
        ASSERT_TRUE(std::holds_alternative<Reading>(result));
        EXPECT_TRUE(std::get<Reading>(result) == *want);
    } else {
        const auto& problem = std::get<profile::Problem>(GetParam().expected);
        ASSERT_TRUE(std::holds_alternative<profile::Problem>(result));
        EXPECT_EQ(std::get<profile::Problem>(result).kind, problem.kind);
        EXPECT_EQ(std::get<profile::Problem>(result).key, problem.key);
        EXPECT_EQ(std::get<profile::Problem>(result).value, problem.value);
    }
}

using P = profile::Problem;
const char* const good = "[Auto Cycle Time]\nHours= 12\nMinutes= 5\nSeconds= 7\nTenths= 3\n";

// Tenths may be missing and counts as 0; the other three keys are required, and the first one
// missing is reported, in the order Hours, Minutes, Seconds. Halves round to even: 2.5 gives 2,
// 3.5 gives 4. The strings with zero bytes need an explicit length, or they would end at the first
// one. The UTF-32 little-endian mark begins with the UTF-16 one, FF FE, so the reader must tell
// them apart by the two zero bytes that follow. A mark inside the text is not skipped, which hides
// the Hours key behind it.
INSTANTIATE_TEST_SUITE_P(
    Files, Read,
    testing::Values(
        ReadCase{"good", good, Reading{12, 5, 7, 3}},
        ReadCase{"no_tenths", "[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\n", Reading{1, 2, 3, 0}},
        ReadCase{"any_case_and_spacing", "[ auto CYCLE time ]\r\n  hours = 4 \r\nMINUTES=05\r\nseconds=6\r\n", Reading{4, 5, 6, 0}},
        ReadCase{"comments_and_other_keys", "[Auto Cycle Time]\n;Hours=9\nDirOrders=C:\\x\nHours=1\nMinutes=1\nSeconds=1\n", Reading{1, 1, 1, 0}},
        ReadCase{"decimals_round_half_even", "[Auto Cycle Time]\nHours=2.5\nMinutes=3.5\nSeconds=0.4\n", Reading{2, 4, 0, 0}},
        ReadCase{"empty_file", "", P{P::Missing, "Hours", ""}},
        ReadCase{"other_section_only", "[Other]\nHours=1\nMinutes=1\nSeconds=1\n", P{P::Missing, "Hours", ""}},
        ReadCase{"missing_seconds", "[Auto Cycle Time]\nHours=1\nMinutes=1\n", P{P::Missing, "Seconds", ""}},
        ReadCase{"keys_after_the_section", "[Auto Cycle Time]\nHours=1\n[X]\nMinutes=1\nSeconds=1\n", P{P::Missing, "Minutes", ""}},
        ReadCase{"letters", "[Auto Cycle Time]\nHours=1\nMinutes=ten\nSeconds=1\n", P{P::NotNumeric, "Minutes", "ten"}},
        ReadCase{"empty_value", "[Auto Cycle Time]\nHours=\nMinutes=1\nSeconds=1\n", P{P::NotNumeric, "Hours", ""}},
        ReadCase{"negative", "[Auto Cycle Time]\nHours=-1\nMinutes=1\nSeconds=1\n", P{P::OutOfRange, "Hours", "-1"}},
        ReadCase{"sixty_minutes", "[Auto Cycle Time]\nHours=1\nMinutes=60\nSeconds=1\n", P{P::OutOfRange, "Minutes", "60"}},
        ReadCase{"sixty_seconds", "[Auto Cycle Time]\nHours=1\nMinutes=1\nSeconds=60\n", P{P::OutOfRange, "Seconds", "60"}},
        ReadCase{"ten_tenths", "[Auto Cycle Time]\nHours=1\nMinutes=1\nSeconds=1\nTenths=10\n", P{P::OutOfRange, "Tenths", "10"}},
        ReadCase{"hours_beyond_16_bits", "[Auto Cycle Time]\nHours=40000\nMinutes=1\nSeconds=1\n", P{P::OutOfRange, "Hours", "40000"}},
        ReadCase{"huge", "[Auto Cycle Time]\nHours=1e400\nMinutes=1\nSeconds=1\n", P{P::NotNumeric, "Hours", "1e400"}},
        ReadCase{"utf8_byte_order_mark", std::string(profile::utf8Bom) + good, Reading{12, 5, 7, 3}},
        ReadCase{"utf16_little_endian", std::string("\xFF\xFE[\0A\0", 6), P{P::Encoding, "", "UTF-16 (little-endian)"}},
        ReadCase{"utf16_big_endian", std::string("\xFE\xFF\0[\0A", 6), P{P::Encoding, "", "UTF-16 (big-endian)"}},
        ReadCase{"utf32_little_endian", std::string("\xFF\xFE\0\0[\0\0\0", 8), P{P::Encoding, "", "UTF-32 (little-endian)"}},
        ReadCase{"utf32_big_endian", std::string("\0\0\xFE\xFF\0\0\0[", 8), P{P::Encoding, "", "UTF-32 (big-endian)"}},
        ReadCase{"utf16_without_a_mark", std::string("[\0A\0u\0t\0o\0", 10), P{P::Binary, "", ""}},
        ReadCase{"a_mark_in_the_middle", std::string("[Auto Cycle Time]\n") + std::string(profile::utf8Bom) + "Hours=1\nMinutes=1\nSeconds=1\n", P{P::Missing, "Hours", ""}},
        ReadCase{"at_the_size_limit", std::string(good) + std::string(profile::maxFileSize - std::string_view(good).size(), '\n'), Reading{12, 5, 7, 3}},
        ReadCase{"over_the_size_limit", std::string(good) + std::string(profile::maxFileSize, '\n'), P{P::TooLarge, "", ""}}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace

// The reminder's message comes back byte for byte, whatever it holds, and
// the reading's section reads as before.
struct MessageCase {
    const char* name;
    std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class KeptMessage : public testing::TestWithParam<MessageCase> {};

// Writing a second time over the first result shows that the old message is found and replaced in
// its stored form, and that the reading and interval are updated with it.
TEST_P(KeptMessage, RoundTrips)
{
    const std::string& message = GetParam().message;
    for (const std::string before : {"", "[Auto Cycle Time]\r\nHours= 7\r\nMinutes= 8\r\nSeconds= 9\r\n"}) {
        const std::string once = profile::write(before, {1, 2, 3, 4}, {"2.5", message});
        const std::string twice = profile::write(once, {5, 6, 7, 8}, {"3", message});
        for (const std::string& text : {once, twice}) {
            const auto back = profile::readReminder(text);
            EXPECT_EQ(back.message, message) << text;
            // Every key on a line of its own.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8) << text;
        }
        EXPECT_EQ(profile::readReminder(twice).interval, "3");
        // One message contains the line "[Auto Cycle Time]" followed by "Hours= 99"; the reading
        // must still come from the real section, giving 5 rather than 99.
        ASSERT_TRUE(std::holds_alternative<Reading>(profile::read(twice))) << twice;
        EXPECT_TRUE(std::get<Reading>(profile::read(twice)) == (Reading{5, 6, 7, 8}));
    }
}

// The quotes around the stored value keep blanks at the ends, which an unquoted value loses. A
// backslash in the message has to be escaped itself, or the two characters \n written out would
// come back as a line break. The control characters are given with a length of 4 because the first
// is a zero byte. Bytes that are not valid UTF-8 must pass unchanged, and the long message, 60001
// bytes, must not be cut.
INSTANTIATE_TEST_SUITE_P(
    Messages, KeptMessage,
    testing::Values(MessageCase{"plain", "Remember to Save"}, MessageCase{"empty", ""},
                    MessageCase{"line_ends", "one\ntwo\r\nthree\rfour\n"},
                    MessageCase{"ini_syntax", "a=b; [Auto Cycle Time]\nHours= 99\n;x"},
                    MessageCase{"a_section_line", "[Auto Cycle Time]"},
                    MessageCase{"blanks_around", "  \t both ends \t  "}, MessageCase{"blank", " "},
                    MessageCase{"quotes", "\"quoted\""}, MessageCase{"one_quote", "\""},
                    MessageCase{"backslashes", "C:\\new\\table\\x41\\"},
                    MessageCase{"escapes_written_out", "\\n\\r\\t\\x00\\\\"},
                    MessageCase{"control_characters", std::string("\0\x01\x1B\x7F", 4)},
                    MessageCase{"non_ascii", "Сохраните 保存 حفظ ü \xF0\x9F\x92\xBE"},
                    MessageCase{"not_utf8", "\xFF\xFE bytes"},
                    MessageCase{"long", std::string(40000, 'x') + "\n" + std::string(20000, '=')}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(KeptReminder, HasASectionOfItsOwn)
{
    // Interval is written as the text given, with just a blank in front, while Message is put in
    // quotes. In a new file the reminder's section follows the reading's.
    EXPECT_EQ(profile::write("", {12, 5, 7, 3}, {"5", "Remember to Save"}),
              "[Auto Cycle Time]\nHours= 12\nMinutes= 5\nSeconds= 7\nTenths= 3\n"
              "[Reminder]\nInterval= 5\nMessage= \"Remember to Save\"\n");
    // Without it, the file is written as before.
    EXPECT_EQ(profile::write("[Auto Cycle Time]\nHours= 1\n", {12, 5, 7, 3}),
              "[Auto Cycle Time]\nHours= 12\nMinutes= 5\nSeconds= 7\nTenths= 3\n");
    // Only the keys given are written; the others stay.
    EXPECT_EQ(profile::write("[reminder]\r\nMessage= \"x\"\r\nColour=red\r\n", {}, {"7", std::nullopt}),
              "[reminder]\r\nMessage= \"x\"\r\nColour=red\r\nInterval= 7\r\n"
              "[Auto Cycle Time]\r\nHours= 0\r\nMinutes= 0\r\nSeconds= 0\r\nTenths= 0\r\n");
}

TEST(KeptReminder, ReadsWhatIsThere)
{
    struct Case {
        std::string text;
        // Empty means that the key is not in the section, which differs from a key with an empty
        // value; no default is filled in.
        std::optional<std::string> interval;
        std::optional<std::string> message;
    };
    // The interval comes back as written, even "ten", so a caller has to check that it is a
    // number. Inside quotes, \x with two hex digits stands for a byte: \x41 is A and \x0a a line
    // feed. \q, \x4 before a blank and \x4G are kept as they stand rather than refused. Names
    // match in any case, and of two Message keys the first wins.
    const Case cases[] = {
        {good, std::nullopt, std::nullopt},
        {"[Reminder]\nInterval=ten\n", "ten", std::nullopt},
        // Written by hand, without the quotes.
        {"[Reminder]\nMessage=  Time for a break  \r\n", std::nullopt, "Time for a break"},
        {"[Reminder]\nMessage= \"a \\q \\x4 \\x4G end\"\n", std::nullopt, "a \\q \\x4 \\x4G end"},
        {"\xEF\xBB\xBF[REMINDER]\nmessage=\"\\x41\\x0a\"\nMessage=\"second\"\n", std::nullopt, "A\n"},
        {"[Other]\nInterval=3\n", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = profile::readReminder(c.text);
        EXPECT_EQ(read.interval, c.interval) << c.text;
        EXPECT_EQ(read.message, c.message) << c.text;
    }
}
