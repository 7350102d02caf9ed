/*
 * Forwards to the clock and settings of the current `Application`, so `Time` holds no state of its
 * own.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

float Time::DeltaTime()
{
    return Application::Current()._clock.delta;
}

float Time::UnscaledDeltaTime()
{
    return Application::Current()._clock.unscaledDelta;
}

double Time::Elapsed()
{
    return Application::Current()._clock.elapsed;
}

double Time::UnscaledElapsed()
{
    return Application::Current()._clock.unscaledElapsed;
}

std::int64_t Time::FrameCount()
{
    return Application::Current()._clock.frame;
}

float Time::Scale()
{
    return Application::Current()._clock.scale;
}

void Time::SetScale(float scale)
{
    // A scale of -2 is stored as 0. With 0 as the first argument, `std::max` also turns a NaN into
    // 0.
    Application::Current()._clock.scale = std::max(0.0f, scale);
}

DateTime Time::Now()
{
    // A clock given in the settings takes the place of the system's.
    const auto& wallClock = Application::Current().Settings().wallClock;
    return wallClock ? wallClock() : DateTime::Local(std::chrono::system_clock::now());
}

} // namespace engine
