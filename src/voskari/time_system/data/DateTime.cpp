/*
 * Converts between calendar text, Unix seconds, the binary form and a single tick count. Parse
 * walks the text with a Reader, checks the fields and turns them into ticks through DaysFromCivil;
 * ToString runs the same calendar arithmetic backwards. Both count years from March within
 * 400-year eras of 146097 days, so the constants in the two must stay in step. Factories returning
 * an optional refuse values out of range, while FromTimePoint and operator+ clamp them.
 */
#include "voskari/time_system/data/DateTime.h"

#include "engine/time/WallClock.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Voskari::TimeDomain::Data {

namespace {

// Days from 0001-01-01 to the civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // January and February count as the last months of the previous year, which puts the leap day
    // at the year's end. For 2024-03-01 the era is 5, yoe 24, doy 0 and doe 8766, giving 19783
    // days since 1970 and 738945 since 0001-01-01.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysSince1970 + 719162; // 0001-01-01 is 719162 days before 1970-01-01
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked, so it must be 1 to 12; Parse tests that before
    // calling.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// A cursor over the text that moves only when a read succeeds, so a caller can try one character
// after another at the same place. A failed Digits may still have overwritten its value.
struct Reader
{
    std::string_view text;
    std::size_t at = 0;

    bool Digits(std::size_t count, int& value)
    {
        if (at + count > text.size()) {
            return false;
        }
        value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        at += count;
        return true;
    }
    bool Char(char expected)
    {
        if (at < text.size() && text[at] == expected) {
            ++at;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return at == text.size(); }
};

} // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point)
{
    const auto ticks = std::chrono::duration_cast<TimeSpan>(point.time_since_epoch()).count();
    return FromTicks(ticks + UnixEpochTicks);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds)
{
    // The bounds are in whole seconds and tested before the multiplication, which therefore cannot
    // overflow. The lowest, -62135596800, lands on tick 0.
    constexpr std::int64_t lowest = -UnixEpochTicks / TicksPerSecond;
    constexpr std::int64_t highest = (MaxTicks - UnixEpochTicks) / TicksPerSecond;
    if (seconds < lowest || seconds > highest) {
        return std::nullopt;
    }
    return DateTime(seconds * TicksPerSecond + UnixEpochTicks);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary)
{
    // The mask clears the sign bit along with the kind, so the ticks cannot be negative and only
    // the upper bound needs a test.
    const std::int64_t ticks = binary & 0x3FFF'FFFF'FFFF'FFFF;
    if (ticks > MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks);
}

DateTime DateTime::UtcNow()
{
    return FromTimePoint(Engine::WallClock::Current().UtcNow());
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Reader in{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.Digits(4, year) || !in.Char('-') || !in.Digits(2, month) || !in.Char('-') || !in.Digits(2, day)) {
        return std::nullopt;
    }
    if (!in.Char('T') && !in.Char('t') && !in.Char(' ')) {
        return std::nullopt;
    }
    if (!in.Digits(2, hour) || !in.Char(':') || !in.Digits(2, minute)) {
        return std::nullopt;
    }
    // Without a colon the seconds stay 0; a colon not followed by two digits refuses the text.
    if (in.Char(':') && !in.Digits(2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (in.Char('.')) {
        int digits = 0;
        while (!in.AtEnd() && text[in.at] >= '0' && text[in.at] <= '9') {
            // Digits past the seventh are consumed but not added, so the zone after them is still
            // found.
            if (digits < 7) {
                fraction = fraction * 10 + (text[in.at] - '0');
            }
            ++digits;
            ++in.at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction up to ticks: ".25" reads as 25 with two digits, and five more
        // zeros make 2500000 ticks, a quarter of a second.
        for (int i = digits; i < 7; ++i) {
            fraction *= 10;
        }
    }
    std::int64_t offsetMinutes = 0;
    if (in.Char('Z') || in.Char('z')) {
    } else if (!in.AtEnd()) {
        const bool plus = in.Char('+');
        if (!plus && !in.Char('-')) {
            return std::nullopt;
        }
        int offsetHour = 0, offsetMinute = 0;
        if (!in.Digits(2, offsetHour)) {
            return std::nullopt;
        }
        // The colon is optional, so "+0330" and "+03:30" both give 210 minutes.
        in.Char(':');
        if (!in.Digits(2, offsetMinute) || offsetHour > 14 || offsetMinute > 59) {
            return std::nullopt;
        }
        offsetMinutes = (plus ? 1 : -1) * (offsetHour * 60 + offsetMinute);
    }
    // The order matters: the month is checked before DaysInMonth uses it. Text left after the zone
    // is refused here too.
    if (!in.AtEnd() || year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Subtracting the offset turns local time into UTC: 01:00 at +03:30 becomes 21:30 of the day
    // before. At the ends of the range this can leave it, hence the test below.
    const std::int64_t ticks = ((days * 24 + hour) * 60 + minute - offsetMinutes) * 60 * TicksPerSecond +
                               second * TicksPerSecond + fraction;
    if (ticks < 0 || ticks > MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks);
}

std::string DateTime::ToString() const
{
    const std::int64_t days = _ticks / (TicksPerSecond * 86400);
    const std::int64_t rest = _ticks % (TicksPerSecond * 86400);
    // Civil from days since 1970 (Howard Hinnant's algorithm).
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far so that dividing by 365 gives the year of the era, 0
    // to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March, so 10 and 11 are January and February and belong to the next calendar
    // year. Tick 0 gives z 306, mp 10, d 1 and m 1, and the year 0 is raised to 1.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t seconds = rest / TicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", y + (m <= 2 ? 1 : 0), m, d,
                       seconds / 3600, seconds / 60 % 60, seconds % 60, rest % TicksPerSecond);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    const std::int64_t delta = span.count();
    if (delta > 0 && _ticks > MaxTicks - delta) {
        return MaxValue();
    }
    // The lowest 64-bit value has no positive counterpart, so it is tested before delta is
    // negated.
    if (delta < 0 && (delta == std::numeric_limits<std::int64_t>::min() || _ticks < -delta)) {
        return MinValue();
    }
    return DateTime(_ticks + delta);
}

TimeSpan SecondsSpan(double seconds)
{
    // NaN would pass both limit tests below and reach a cast that is undefined for it.
    if (std::isnan(seconds)) {
        return TimeSpan(0);
    }
    const double ticks = seconds * static_cast<double>(DateTime::TicksPerSecond);
    // Just under the 64-bit maximum, so casting and negating it both stay in range.
    constexpr double limit = 9.2e18;
    if (ticks >= limit) {
        return TimeSpan(static_cast<std::int64_t>(limit));
    }
    if (ticks <= -limit) {
        return TimeSpan(-static_cast<std::int64_t>(limit));
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

} // namespace Voskari::TimeDomain::Data
