// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading kept between runs, in profile (INI) form:
//
//   [Auto Cycle Time]
//   Hours= 12
//   Minutes= 5
//   Seconds= 7
//   Tenths= 3
//
// Each value is the counter's decimal text, preceded by one blank when it is
// not negative. Section and key names match without regard to case, and the
// first of repeated sections or keys counts, as with the Windows profile
// calls. A file without "Tenths" reads as 0 tenths.

#include "meter/meter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace meter::profile {

inline constexpr std::string_view section = "Auto Cycle Time";

// No kept reading is anywhere near this long; anything longer is refused
// unread rather than held in memory and rewritten at every save.
inline constexpr std::size_t maxFileSize = 1 << 20;

// The UTF-8 byte-order mark some Windows editors put first; read past and
// kept on writing.
inline constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

struct Problem {
    // The file's text is UTF-8 or ANSI but holds no usable reading.
    //   Missing, NotNumeric, OutOfRange
    // The file is not to be written over at all:
    //   TooLarge   more than maxFileSize bytes
    //   Encoding   UTF-16 or UTF-32, by its byte-order mark (named in value)
    //   Binary     NUL bytes, as in UTF-16 without a byte-order mark
    enum Kind { Missing, NotNumeric, OutOfRange, TooLarge, Encoding, Binary };
    Kind kind;
    std::string key;     // "Hours", "Minutes", "Seconds" or "Tenths"
    std::string value;   // as found, for NotNumeric and OutOfRange; the encoding's name
    int max = 0;         // the largest value the key may hold, for OutOfRange

    bool refusesWriting() const { return kind == TooLarge || kind == Encoding || kind == Binary; }
};

std::variant<Reading, Problem> read(std::string_view fileText);

// The reminder's interval and message, kept beside the reading in a section
// of their own, which readers of the reading's section never see:
//
//   [Reminder]
//   Interval= 2.5
//   Message= "Remember to Save"
//
// The interval is a number in the C locale. The message is quoted, so that
// its leading and trailing blanks stay, with \\, \n, \r, \t and \xHH for a
// backslash, the line ends, a tab and other control characters: any text
// stays on its line and comes back byte for byte. A message written without
// the quotes reads as it stands.
inline constexpr std::string_view reminderSection = "Reminder";

struct Reminder {
    std::optional<std::string> interval;   // as written
    std::optional<std::string> message;    // UTF-8, unquoted
};

// The keys found; none that are missing.
Reminder readReminder(std::string_view fileText);

// `fileText` with the reading written into it: the four keys are replaced
// where they stand, or added to the section, or a new section is appended;
// the same for the reminder's keys that are given. Every other line, and a
// UTF-8 byte-order mark, is kept as it was. Only for texts whose reading
// gives no problem that refuses writing.
std::string write(std::string_view fileText, const Reading& reading, const Reminder& reminder = {});

} // namespace meter::profile
