#pragma once

#include <chrono>

namespace engine {

/// Holds the main loop to a frame rate by sleeping, and measures how long frames really take.
class FramePacer {
public:
    /// Sleeps until the next frame is due; returns the seconds since the previous one began.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace engine
