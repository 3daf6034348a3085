// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the interval conversions, the profile reader and writer
// (with its byte-order mark, encoding and size checks), and runs of ticks from any reading within the meter's ranges, with any
// interval texts and flags.
#include "meter/meter.h"
#include "meter/number.h"
#include "meter/profile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool wellFormed(const meter::Reading& r)
{
    return r.Hours >= 0 && r.Minutes >= 0 && r.Minutes <= 59 && r.Seconds >= 0 && r.Seconds <= 59
        && r.Tenths >= 0 && r.Tenths <= 9;
}

bool isDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

void checkText(const meter::Reading& r)
{
    const std::string text = meter::readingText(r);
    require(text.size() == 14);
    require(isDigits(text.substr(0, 6)) && text[6] == ':' && isDigits(text.substr(7, 2)) && text[9] == ':'
            && isDigits(text.substr(10, 2)) && text[12] == '.' && isDigits(text.substr(13, 1)));
}

bool sameOutcome(const std::variant<meter::Reading, meter::profile::Problem>& a,
                 const std::variant<meter::Reading, meter::profile::Problem>& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* r = std::get_if<meter::Reading>(&a)) {
        const auto& s = std::get<meter::Reading>(b);
        return r->Hours == s.Hours && r->Minutes == s.Minutes && r->Seconds == s.Seconds && r->Tenths == s.Tenths;
    }
    const auto& p = std::get<meter::profile::Problem>(a);
    const auto& q = std::get<meter::profile::Problem>(b);
    return p.kind == q.kind && p.key == q.key && p.value == q.value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    // Header: a starting reading, the decimal separator and the flags.
    const auto word = [&](std::size_t i) { return static_cast<unsigned>(data[i] | data[i + 1] << 8); };
    meter::Meter m;
    m.Hours = static_cast<std::int16_t>(word(0) % 32768);
    m.Minutes = static_cast<std::int16_t>(data[2] % 60);
    m.Seconds = static_cast<std::int16_t>(data[3] % 60);
    m.Tenths = static_cast<std::int16_t>(data[4] % 10);
    const meter::NumberFormat format{data[5] & 1 ? "," : "."};
    m.Auto_On = data[6] & 1;
    m.Reset = data[6] & 2;
    const unsigned ticksPerText = 1 + data[7] % 64;

    // The rest: interval texts separated by newlines.
    std::string_view rest(reinterpret_cast<const char*>(data + 8), size - 8);

    // The same bytes as a profile file: what the reader accepts is within
    // range, and a written reading always reads back.
    namespace profile = meter::profile;
    const auto read = profile::read(rest);
    if (const auto* r = std::get_if<meter::Reading>(&read))
        require(wellFormed(*r));
    const auto* refused = std::get_if<profile::Problem>(&read);
    const bool writable = !refused || !refused->refusesWriting();
    if (writable) {
        const auto written = profile::write(rest, m);
        const auto back = profile::read(written);
        require(std::holds_alternative<meter::Reading>(back));
        const auto& b = std::get<meter::Reading>(back);
        require(b.Hours == m.Hours && b.Minutes == m.Minutes && b.Seconds == m.Seconds && b.Tenths == m.Tenths);
    }

    // Behind a UTF-8 byte-order mark the bytes read the same, and writing
    // keeps the mark; behind a UTF-16 one they are refused.
    // (A UTF-16 mark is one only at the very start.)
    if (!rest.starts_with(profile::utf8Bom) && rest.size() + profile::utf8Bom.size() <= profile::maxFileSize
        && !(refused && refused->kind == profile::Problem::Encoding)) {
        const std::string marked = std::string(profile::utf8Bom) + std::string(rest);
        require(sameOutcome(profile::read(marked), read));
        if (writable)
            require(profile::write(marked, m) == std::string(profile::utf8Bom) + profile::write(rest, m));
    }
    const auto utf16 = profile::read(std::string("\xFF\xFE") + std::string(rest));
    require(std::holds_alternative<profile::Problem>(utf16) && std::get<profile::Problem>(utf16).refusesWriting());

    // Past the size limit nothing is parsed.
    if (data[6] & 8) {
        std::string large(rest);
        large.resize(profile::maxFileSize + 1 + data[7], '\n');
        const auto tooLarge = profile::read(large);
        require(std::holds_alternative<profile::Problem>(tooLarge)
                && std::get<profile::Problem>(tooLarge).kind == profile::Problem::TooLarge);
    }

    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

        const auto value = meter::toDouble(text, format);
        require(value.has_value() == meter::isNumeric(text, format));
        if (value) {
            require(*value == *value && *value - *value == 0);   // finite
            const auto n = meter::toInt16(text, format);
            require(!n || (*n >= *value - 0.5 && *n <= *value + 0.5));
        }

        for (unsigned t = 0; t < ticksPerText; ++t) {
            const meter::Reading before = m;
            const bool resetPending = m.Reset;
            const auto result = m.tick(value);
            require(wellFormed(m));
            checkText(m);
            if (!value) {
                require(!result.text && !result.reminderDue && m.Reset == resetPending);
                require(m.Hours == before.Hours && m.Minutes == before.Minutes && m.Seconds == before.Seconds
                        && m.Tenths == before.Tenths);
            }
            if (result.reminderDue) {
                const auto n = meter::toInt16(text, format);
                require(n && *n != 0 && before.Minutes % *n == 0 && before.Seconds == 0 && before.Tenths == 0);
            }
            if (result.text)
                require(*result.text == meter::readingText(m));
        }
        if (data[6] & 4)
            m.Auto_On = !m.Auto_On;

    }
    return 0;
}
