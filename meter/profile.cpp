// SPDX-License-Identifier: GPL-3.0-or-later
#include "meter/profile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace meter::profile {
namespace {

// Reads and rewrites the profile as plain text: nothing here opens a file or keeps state between
// calls. A text is split into whole lines, a section is found as a range of line indices, and
// entries are looked up inside that range. The lines are views into the caller's text, and what
// read(), readReminder() and write() return is copied out of them. write() edits lines instead of
// rebuilding the file from parsed values, which is how unknown keys and comments survive. Only
// read() detects texts that are not to be written over, so it has to come before write(), which
// checks nothing.
struct Key {
    std::string_view name;
    std::int16_t Reading::*member;
    int max;
    bool required;
};

// The order decides which bad key read() reports first and how missing keys are lined up when
// written. The limits are those of maxReading, so an accepted reading is within the ranges the
// tick keeps.
constexpr std::array<Key, 4> keys{{
    {"Hours", &Reading::Hours, 32767, true},
    {"Minutes", &Reading::Minutes, 59, true},
    {"Seconds", &Reading::Seconds, 59, true},
    {"Tenths", &Reading::Tenths, 9, false},
}};

std::string_view trim(std::string_view s)
{
    // '\r' counts as blank so that CRLF lines compare like LF ones; '\n' does not, so callers cut
    // it off first.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower() is undefined for negative values, which bytes above 0x7F have where char is
        // signed.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The lines of a text, each with its line ending.
std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // "a\nb" gives "a\n" and "b": joined again, the lines are exactly the text. No line is
        // ever empty, which writeKeys() relies on.
        const auto length = end == std::string_view::npos ? text.size() : end + 1;
        result.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line.substr(0, line.find('\n')));
    // Text after the closing bracket is ignored, and a '[' without one is an ordinary line that
    // does not end the section before it.
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> entry(std::string_view line)
{
    line = line.substr(0, line.find('\n'));
    const auto trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    // The first '=' divides, so a value may contain more of them.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Entry{trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

// The index range [first, last) of the lines inside the first matching section.
std::optional<std::pair<std::size_t, std::size_t>> findSection(const std::vector<std::string_view>& all,
                                                               std::string_view wanted = section)
{
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto name = sectionName(all[i]);
        if (!name || !sameName(*name, wanted))
            continue;
        std::size_t end = i + 1;
        while (end < all.size() && !sectionName(all[end]))
            ++end;
        return std::pair{i + 1, end};
    }
    return std::nullopt;
}

// The value of the first `key` in the first section named `wanted`.
std::optional<std::string_view> valueOf(const std::vector<std::string_view>& all, std::string_view wanted,
                                        std::string_view key)
{
    if (const auto range = findSection(all, wanted))
        for (std::size_t i = range->first; i < range->second; ++i)
            if (const auto e = entry(all[i]); e && sameName(e->key, key))
                return e->value;
    return std::nullopt;
}

const char hexDigits[] = "0123456789ABCDEF";

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Unsigned, or a UTF-8 byte such as 0xC3 could compare as below 0x20 and be escaped.
        // Quotes inside the text need no escape, since unquoted() strips just the outermost pair.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
        } else
            out += c;
    }
    return out + '"';
}

int hexValue(char c)
{
    const char* at = std::strchr(hexDigits, std::toupper(static_cast<unsigned char>(c)));
    // strchr() also finds the terminating NUL, so a NUL character has to be ruled out separately
    // or it would count as 16.
    return c && at ? static_cast<int>(at - hexDigits) : -1;
}

// What quoted() wrote; a backslash before anything else stays as it is.
std::string unquoted(std::string_view value)
{
    // A lone quote is both front and back; the size test keeps it as text and stops size() - 2
    // from wrapping.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::string(value);
    value = value.substr(1, value.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] != '\\' || !next) {
            out += value[i];
            continue;
        }
        if (next == '\\' || next == 'n' || next == 'r' || next == 't') {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
            // Skips the escaped character, so that a doubled backslash followed by 'n' comes back
            // as a backslash and an 'n', not as a line end.
            ++i;
        } else if (next == 'x' && i + 3 < value.size() && hexValue(value[i + 2]) >= 0 && hexValue(value[i + 3]) >= 0) {
            // \x1F gives 1 * 16 + 15 = 31.
            out += static_cast<char>(hexValue(value[i + 2]) * 16 + hexValue(value[i + 3]));
            i += 3;
        } else
            out += value[i];
    }
    return out;
}

std::string valueText(std::int16_t value)
{
    // Appending rather than `" " + std::to_string(...)`: GCC 12 at -O2 and up
    // reports a bogus -Wrestrict overlap for the latter.
    std::string text(value < 0 ? 0 : 1, ' ');
    text += std::to_string(value);
    return text;
}

// The name of an encoding the profile is not kept in, from its byte-order mark.
std::optional<std::string_view> otherEncoding(std::string_view text)
{
    // The UTF-32 marks carry an explicit length because they contain NULs: measured as C strings,
    // the first would shrink to UTF-16's and the second to nothing, which every text starts with.
    struct Mark {
        std::string_view bytes;
        std::string_view name;
    };
    // UTF-32 first: its little-endian mark begins as UTF-16's does.
    static constexpr Mark marks[] = {
        {std::string_view("\xFF\xFE\0\0", 4), "UTF-32 (little-endian)"},
        {std::string_view("\0\0\xFE\xFF", 4), "UTF-32 (big-endian)"},
        {"\xFF\xFE", "UTF-16 (little-endian)"},
        {"\xFE\xFF", "UTF-16 (big-endian)"},
    };
    for (const Mark& mark : marks)
        if (text.starts_with(mark.bytes))
            return mark.name;
    return std::nullopt;
}

} // namespace

std::variant<Reading, Problem> read(std::string_view fileText)
{
    if (fileText.size() > maxFileSize)
        return Problem{Problem::TooLarge, {}, {}};
    // Before the NUL test, which most UTF-16 text would fail too, without the encoding being
    // named.
    if (const auto encoding = otherEncoding(fileText))
        return Problem{Problem::Encoding, {}, std::string(*encoding)};
    if (fileText.find('\0') != std::string_view::npos)
        return Problem{Problem::Binary, {}, {}};
    // Left in place, the mark would hide a section header on the first line.
    if (fileText.starts_with(utf8Bom))
        fileText.remove_prefix(utf8Bom.size());
    const auto all = lines(fileText);
    const auto range = findSection(all);
    Reading reading;
    for (const Key& key : keys) {
        std::optional<std::string_view> value;
        if (range)
            for (std::size_t i = range->first; i < range->second && !value; ++i)
                if (const auto e = entry(all[i]); e && sameName(e->key, key.name))
                    value = e->value;
        if (!value) {
            if (key.required)
                return Problem{Problem::Missing, std::string(key.name), {}};
            continue;
        }
        // As the profile was read before: a single-precision number, then
        // rounded to 16 bits with halves to even.
        const auto number = toDouble(*value);
        // A key with nothing after its '=' ends up here, not as Missing.
        if (!number)
            return Problem{Problem::NotNumeric, std::string(key.name), std::string(*value)};
        // Rounding comes before the range check: -0.4 is accepted as 0, while 59.4999999 becomes
        // 59.5 in single precision, rounds to 60 and is out of range for minutes.
        const auto counter = roundToInt16(static_cast<double>(static_cast<float>(*number)));
        if (!counter || *counter < 0 || *counter > key.max)
            return Problem{Problem::OutOfRange, std::string(key.name), std::string(*value), key.max};
        reading.*key.member = *counter;
    }
    return reading;
}

namespace {

struct Line {
    std::string_view key;
    std::string value;
};

// `text` with the keys written into the first section named `wanted`.
std::string writeKeys(std::string_view text, std::string_view wanted, const std::vector<Line>& keyLines)
{
    const auto original = lines(text);
    // One CRLF anywhere makes every line written here end in CRLF; lines that are kept retain
    // their own ending.
    const std::string eol = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const auto keyLine = [&](const Line& key) { return std::string(key.key) + "=" + key.value + eol; };

    std::vector<std::string> out(original.begin(), original.end());
    // Without this, a line added at the end would run on from an unterminated last line.
    if (!out.empty() && out.back().back() != '\n')
        out.back() += eol;

    // Indices into `original` hold for `out` as well until the insertion at the end, which is why
    // added lines are collected first.
    const auto range = findSection(original, wanted);
    std::size_t insertAt = out.size();
    if (!range) {
        std::string header = "[";
        header.append(wanted).append("]").append(eol);
        out.push_back(std::move(header));
        insertAt = out.size();
    } else {
        // New keys go after the section's last non-blank line.
        insertAt = range->first;
        for (std::size_t i = range->first; i < range->second; ++i)
            if (!trim(original[i].substr(0, original[i].find('\n'))).empty())
                insertAt = i + 1;
    }

    std::vector<std::string> added;
    for (const Line& key : keyLines) {
        bool replaced = false;
        if (range)
            for (std::size_t i = range->first; i < range->second && !replaced; ++i)
                if (const auto e = entry(original[i]); e && sameName(e->key, key.key)) {
                    // The whole line is replaced, so the key takes the spelling given here. Later
                    // repeats stay as they are, since reading stops at the first.
                    out[i] = keyLine(key);
                    replaced = true;
                }
        if (!replaced)
            added.push_back(keyLine(key));
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());

    std::string result;
    for (const auto& line : out)
        result += line;
    return result;
}

// The file's text after its byte-order mark, if any, with the reading in.
std::string writeText(std::string_view fileText, const Reading& reading, const Reminder& reminder)
{
    std::vector<Line> readingLines;
    for (const Key& key : keys)
        readingLines.push_back({key.name, valueText(reading.*key.member)});
    std::string text = writeKeys(fileText, section, readingLines);
    std::vector<Line> reminderLines;
    if (reminder.interval)
        reminderLines.push_back({"Interval", std::string(" ").append(*reminder.interval)});
    if (reminder.message)
        reminderLines.push_back({"Message", std::string(" ").append(quoted(*reminder.message))});
    // With neither key given, no empty section is created. Otherwise the second pass searches the
    // new text afresh, as the first may have shifted its lines.
    if (!reminderLines.empty())
        text = writeKeys(text, reminderSection, reminderLines);
    return text;
}

} // namespace

std::string write(std::string_view fileText, const Reading& reading, const Reminder& reminder)
{
    // Only the first mark is one, as for read(): a second is text.
    if (fileText.starts_with(utf8Bom))
        return std::string(utf8Bom) + writeText(fileText.substr(utf8Bom.size()), reading, reminder);
    return writeText(fileText, reading, reminder);
}

Reminder readReminder(std::string_view fileText)
{
    if (fileText.starts_with(utf8Bom))
        fileText.remove_prefix(utf8Bom.size());
    const auto all = lines(fileText);
    Reminder reminder;
    if (const auto interval = valueOf(all, reminderSection, "Interval"))
        reminder.interval = std::string(*interval);
    // entry() has trimmed only outside the quotes, so blanks within them survive. The interval
    // above is handed on without a check that it is a number.
    if (const auto message = valueOf(all, reminderSection, "Message"))
        reminder.message = unquoted(*message);
    return reminder;
}

} // namespace meter::profile
