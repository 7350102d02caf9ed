#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr float kConcertPitch = 440; // Hz of a4

struct Note {
    float pitch = kConcertPitch;
    float volume = 1;
    int step = 0;
    int length = 1; // steps
};

/// A line of music, written one word per step: `c4 f#4 bb3`, a chord `c4+e4`, `-` to hold, `.` to rest,
/// `x` and `o` for a hard and a soft drum stroke, `|` between bars.
struct Score {
    /// Raises an `Error` for an unknown word and for bars of unequal length. Every line ends a bar.
    static Score Parse(std::span<const std::string> lines);

    std::vector<Note> notes;
    int steps = 0;
};

} // namespace engine
