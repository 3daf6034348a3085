// libFuzzer target: the interval conversions, the profile reader and writer,
// and runs of ticks from any reading within the meter's ranges, with any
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
    const auto read = meter::profile::read(rest);
    if (const auto* r = std::get_if<meter::Reading>(&read))
        require(wellFormed(*r));
    const auto written = meter::profile::write(rest, m);
    const auto back = meter::profile::read(written);
    require(std::holds_alternative<meter::Reading>(back));
    const auto& b = std::get<meter::Reading>(back);
    require(b.Hours == m.Hours && b.Minutes == m.Minutes && b.Seconds == m.Seconds && b.Tenths == m.Tenths);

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
            const auto result = m.tick(text, format);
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
