#pragma once

#include "engine/Core.h"
#include "support/LogWatcher.h"

#include <gmock/gmock.h>

namespace engine {

/// A bare application with a stepped clock and no content. Any error logged but not taken fails the test.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    explicit EngineTest(ApplicationSettings settings = {}) : _application(std::move(settings)) {}

    void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            _application.Tick(kFrame);
    }

    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

    /// A component on a new active object.
    template <class T>
    static Ref<T> Spawn(Ref<Transform> parent = nullptr)
    {
        return GameObject::Create(TypeOf<T>().Name(), parent)->template AddComponent<T>();
    }

    LogWatcher _log;
    Application _application;
};

} // namespace engine
