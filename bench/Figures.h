#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace game {

inline void Report(std::string_view name, double value)
{
    fmt::print("{}: {:.4g}\n", name, value);
}

/// The sample that the given share of them does not exceed.
inline double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline double Median(std::vector<double> samples)
{
    return Percentile(std::move(samples), 0.5);
}

class Stopwatch {
public:
    /// The milliseconds since it was made or last read.
    double Lap()
    {
        const Clock::time_point start = std::exchange(_start, Clock::now());
        return std::chrono::duration<double, std::milli>(_start - start).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

} // namespace game
