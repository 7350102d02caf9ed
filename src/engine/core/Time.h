#pragma once

#include "engine/math/DateTime.h"

#include <cstdint>

namespace engine {

/// The running application's clocks, in seconds.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    /// Game time since the last frame; the fixed delta inside a fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float Delta(bool unscaled) { return unscaled ? UnscaledDeltaTime() : DeltaTime(); }

    /// Game time from the launch to the start of this frame.
    static double Elapsed();
    static double UnscaledElapsed();
    static std::int64_t FrameCount();

    /// A new scale holds from the next frame.
    static float Scale();
    static void SetScale(float scale);

    /// The wall clock, in local time.
    static DateTime Now();
};

} // namespace engine
