/*
 * Counts calendar time in ticks since the start of year 1 and converts it to and from text, the
 * system clock and the device's local time. Parsing goes through Scanner, which reads on after a
 * failure and is asked at the end whether the whole text fitted. Both ToString methods share
 * ClockText, and conversions between local and universal time share LocalOffsetAt.
 */
#include "engine/math/DateTime.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <ctime>

namespace engine {

namespace {

namespace chrono = std::chrono;
using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;
// A default sys_days is 1 January 1970, so this is the ticks from year 1 to the system clock's
// zero.
constexpr TimeSpan kSystemEpoch = TimeSpan::FromTicks(TickDuration(chrono::sys_days() - kYearOne).count());
// Ten thousand years: adding two spans or a span and a date can then never overflow.
constexpr int kMaxDays = 3'652'500;

/// Reads numbers and separators from the front of a text, and remembers whether all were as expected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return !_failed && _rest.empty(); }

    // A missing separator is not a failure here, which lets callers try optional parts.
    bool Skip(char separator)
    {
        const bool found = _rest.starts_with(separator);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    int Number(int max)
    {
        _failed |= !AtDigit();
        std::int64_t number = 0;
        // Stopping once the number passes max keeps a long row of digits from overflowing: with a
        // max of 59, "599999" is given up at 599.
        while (AtDigit() && number <= max)
            number = number * 10 + TakeDigit();
        _failed |= number > max;
        return _failed ? 0 : static_cast<int>(number);
    }

    int NumberAfter(char separator, int max)
    {
        _failed |= !Skip(separator);
        return Number(max);
    }

    /// Reads ":mm", ":mm:ss" or ":mm:ss.fff".
    TimeSpan ClockAfterHours(int hours)
    {
        std::int64_t ticks = hours * TimeSpan::kTicksPerHour + NumberAfter(':', 59) * TimeSpan::kTicksPerMinute;
        if (Skip(':'))
            ticks += Number(59) * TimeSpan::kTicksPerSecond;
        if (Skip('.')) {
            // Each digit weighs a tenth of the one before, so ".25" adds 2,500,000 ticks. After
            // seven digits the weight is 0, and further ones are read but add nothing.
            for (std::int64_t weight = TimeSpan::kTicksPerSecond / 10; AtDigit(); weight /= 10)
                ticks += TakeDigit() * weight;
        }
        return TimeSpan::FromTicks(ticks);
    }

    TimeSpan Clock() { return ClockAfterHours(Number(23)); }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit()
    {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _failed = false;
};

TimeSpan Magnitude(TimeSpan span)
{
    return span < TimeSpan() ? -span : span;
}

std::string ClockText(TimeSpan span)
{
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    const std::int64_t fraction = span.Ticks() % TimeSpan::kTicksPerSecond;
    // Padding to seven digits keeps the place value: 500,000 ticks are written as .0500000.
    return fraction == 0 ? clock : fmt::format("{}.{:07}", clock, fraction);
}

std::string OffsetText(TimeSpan offset)
{
    const TimeSpan size = Magnitude(offset);
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', size.Hours(), size.Minutes());
}

/// How far the device's clock is ahead of universal time at a moment, in the whole minutes that text can hold.
TimeSpan LocalOffsetAt(TimeSpan utcSinceYearOne)
{
    const std::time_t seconds = (utcSinceYearOne - kSystemEpoch).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr double kMaxSeconds = kMaxDays * 86'400.0;
    // Limiting before rounding keeps the result within 64 bits. NaN has no place in that range and
    // becomes 0.
    return TimeSpan(std::isnan(seconds) ? 0
                                        : std::llround(Clamp(seconds, -kMaxSeconds, kMaxSeconds) * kTicksPerSecond));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    // A point before the first colon ends the days, as in "1.02:00:00"; one after it begins a
    // fraction. A missing mark gives npos, which is greater than any position.
    const bool hasDays = text.find('.') < text.find(':');
    Scanner scanner(text);
    // The sign covers the whole span and is applied last: "-1.12:00:00" is minus 36 hours.
    const bool negative = scanner.Skip('-');
    const int days = hasDays ? scanner.Number(kMaxDays) : 0;
    const int hours = hasDays ? scanner.NumberAfter('.', 23) : scanner.Number(23);
    const TimeSpan span = TimeSpan(days * kTicksPerDay) + scanner.ClockAfterHours(hours);
    if (!scanner.Succeeded())
        return std::nullopt;
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const
{
    const TimeSpan size = Magnitude(*this);
    const std::string days = size.Days() > 0 ? fmt::format("{}.", size.Days()) : "";
    return (_ticks < 0 ? "-" : "") + days + ClockText(size);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind)
{
    const chrono::sys_days date = chrono::year(year) / month / day;
    // The clock parts are added as plain lengths of time, so an hour of 24 lands on the next
    // midnight.
    const TickDuration elapsed =
        date - kYearOne + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    _sinceYearOne = TimeSpan::FromTicks(elapsed.count());
}

DateTime DateTime::Local(chrono::system_clock::time_point moment)
{
    return Utc(moment).ToLocal();
}

DateTime DateTime::Utc(chrono::system_clock::time_point moment)
{
    const auto sinceEpoch = chrono::floor<TickDuration>(moment.time_since_epoch());
    return {kSystemEpoch + TimeSpan::FromTicks(sinceEpoch.count()), DateTimeKind::Utc};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner(text);
    const int year = scanner.Number(9999);
    const int month = scanner.NumberAfter('-', 12);
    const int day = scanner.NumberAfter('-', 31);
    // chrono accepts a year 0, which is also what a failed scan gives, so it is refused
    // separately; ok() refuses days such as 30 February.
    if (year == 0 || !(chrono::year(year) / month / day).ok())
        return std::nullopt;

    DateTime result = DateTime(year, month, day) + (scanner.Skip('T') ? scanner.Clock() : TimeSpan());
    // An offset is taken off to reach universal time: 12:00+02:00 is 10:00, which ToLocal then
    // moves to the device's zone. Without a suffix the kind stays unspecified.
    if (scanner.Skip('Z'))
        result._kind = DateTimeKind::Utc;
    else if (scanner.Skip('+'))
        result = (result - scanner.Clock()).ToLocal();
    else if (scanner.Skip('-'))
        result = (result + scanner.Clock()).ToLocal();
    return scanner.Succeeded() ? std::optional(result) : std::nullopt;
}

DateTime DateTime::ToLocal() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    return {_sinceYearOne + LocalOffsetAt(_sinceYearOne), DateTimeKind::Local};
}

DateTime DateTime::ToUtc() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the very moment being sought, so a first guess is corrected once.
    const TimeSpan guess = _sinceYearOne - LocalOffsetAt(_sinceYearOne);
    // For 12:00 in a zone two hours ahead, the guess is 10:00, and the offset in force at 10:00 is
    // the one taken off.
    return {_sinceYearOne - LocalOffsetAt(guess), DateTimeKind::Utc};
}

std::string DateTime::ToString() const
{
    const DateTime shown = std::max(*this, DateTime(TimeSpan(), _kind));
    const chrono::year_month_day date(kYearOne + chrono::days(shown._sinceYearOne.Days()));
    std::string clock = ClockText(shown.TimeOfDay());
    // Only a fraction may lose its zeros: .2500000 becomes .25, but 12:30:00 must stay whole.
    // ClockText omits a zero fraction, so some digit remains after the point.
    if (clock.find('.') != std::string::npos)
        clock.erase(clock.find_last_not_of('0') + 1);

    const std::string zone = _kind == DateTimeKind::Local ? OffsetText(*this - ToUtc())
                             : _kind == DateTimeKind::Utc ? "Z"
                                                          : "";
    return fmt::format("{:04}-{:02}-{:02}T{}{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()}, clock,
                       zone);
}

} // namespace engine
