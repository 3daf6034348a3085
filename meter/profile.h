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
#include <string>
#include <string_view>
#include <variant>

namespace meter::profile {

inline constexpr std::string_view section = "Auto Cycle Time";

// No kept reading is anywhere near this long; anything longer is refused
// unread rather than held in memory and rewritten at every save.
inline constexpr std::size_t maxFileSize = 1 << 20;

struct Problem {
    // TooLarge: the file is not to be read or written over at all.
    enum Kind { Missing, NotNumeric, OutOfRange, TooLarge };
    Kind kind;
    std::string key;     // "Hours", "Minutes", "Seconds" or "Tenths"
    std::string value;   // as found, for NotNumeric and OutOfRange
    int max = 0;         // the largest value the key may hold, for OutOfRange
};

std::variant<Reading, Problem> read(std::string_view fileText);

// `fileText` with the reading written into it: the four keys are replaced
// where they stand, or added to the section, or a new section is appended.
// Every other line is kept as it was.
std::string write(std::string_view fileText, const Reading& reading);

} // namespace meter::profile
