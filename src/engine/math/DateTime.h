#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of calendar time, exact to a ten-millionth of a second.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }
    /// Reads what ToString writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The parts as a clock shows them; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalMinutes() / 60; }
    constexpr double TotalDays() const { return TotalHours() / 24; }

    /// "01:30:00", "1.00:00:00", "-00:00:00.5000000".
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar clock. It starts unset, at midnight on 1 January of the year 1.
/// Comparisons and differences go by the reading alone, whatever the kinds.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// What the device's clock shows at that moment.
    static DateTime Local(std::chrono::system_clock::time_point moment);
    static DateTime Utc(std::chrono::system_clock::time_point moment);
    /// Reads ISO 8601. A time with an offset becomes the device's local time of the same moment.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr std::int64_t Ticks() const { return _sinceYearOne.Ticks(); }
    constexpr bool IsUnset() const { return Ticks() == 0; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(Ticks() % TimeSpan::kTicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    // A time of unspecified kind is taken to be of the other kind.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// ISO 8601, ending in an offset for a local time and in "Z" for a universal one.
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return {_sinceYearOne + span, _kind}; }
    constexpr DateTime operator-(TimeSpan span) const { return {_sinceYearOne - span, _kind}; }
    constexpr TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    constexpr bool operator==(DateTime other) const { return Ticks() == other.Ticks(); }
    constexpr auto operator<=>(DateTime other) const { return Ticks() <=> other.Ticks(); }

private:
    constexpr DateTime(TimeSpan sinceYearOne, DateTimeKind kind) : _sinceYearOne(sinceYearOne), _kind(kind) {}

    TimeSpan _sinceYearOne;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
