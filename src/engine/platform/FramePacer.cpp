#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

float FramePacer::AwaitFrame(int framesPerSecond)
{
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace engine
