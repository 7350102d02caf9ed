#pragma once

#include "engine/core/System.h"
#include "engine/math/DateTime.h"
#include "engine/reflect/Type.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

/// Everything a run takes from outside. The same settings, frame times and touches give the same game.
struct ApplicationSettings {
    std::vector<std::filesystem::path> contentRoots; // searched in order
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    std::function<DateTime()> wallClock; // the device's when empty
};

/// One run of the game: it owns every system and steps them frame by frame. One exists at a time.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    Application(const Application&) = delete;

    /// Quits: tells the components, destroys the scenes, ends every flow, then the systems.
    ~Application();

    static bool IsRunning() { return _current != nullptr; }
    static Application& Current() { return _current ? *_current : ThrowNotRunning(); }

    const ApplicationSettings& Settings() const { return _settings; }

    /// Runs one frame, the given real seconds after the last.
    void Tick(float seconds);

    /// Once this frame has freed what it destroyed, the pools and the heap give their idle memory back to the
    /// system. For the end of a scene, after which a long session keeps no more than a short one.
    void GiveBackMemoryAfterFrame() { _givesBackMemory = true; }

    /// Tells components and systems that the game went to the background or came back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }

    /// Asks whoever drives the frames to stop after this one.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    bool IsQuitting() const { return _isQuitting; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool KeepsScreenOn() const { return _keepsScreenOn; }
    void SetKeepsScreenOn(bool keepOn) { _keepsScreenOn = keepOn; }

    /// The system if it has been made, else null.
    template <class T>
    T* Find() const
    {
        const auto index = static_cast<std::size_t>(TypeOf<T>().Index());
        return index < _systemByType.size() ? static_cast<T*>(_systemByType[index]) : nullptr;
    }

    template <class T>
    T& Get()
    {
        T* system = Find<T>();
        if (!system) [[unlikely]] {
            system = new T();
            AddSystem(std::unique_ptr<System>(system));
        }
        return *system;
    }

private:
    friend class Time;

    struct Clock {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double elapsed = 0;
        double unscaledElapsed = 0;
        double fixedBacklog = 0;
        std::int64_t frame = 0;
    };

    [[noreturn]] static Application& ThrowNotRunning();

    void AddSystem(std::unique_ptr<System> system);
    void ForEachSystem(const std::function<void(System&)>& step);
    void RunPhases(Phase first, Phase last);
    void RunFixedSteps();

    static inline Application* _current = nullptr;

    ApplicationSettings _settings;
    Clock _clock;
    std::vector<std::unique_ptr<System>> _systems; // in the order they were made
    std::vector<System*> _systemByType;
    int _targetFrameRate = 60;
    bool _keepsScreenOn = false;
    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _isQuitting = false;
    bool _givesBackMemory = false;
};

template <class T>
T& GetSystem()
{
    return Application::Current().Get<T>();
}

} // namespace engine
