/*
 * Steps the game's systems and takes them down at the end. Tick advances the clock, runs the
 * phases over the systems in the order they were made, and only then frees destroyed objects. A
 * system can appear at any moment through Get, so the loops here allow for the list growing under
 * them.
 */
#include "engine/core/Application.h"

#include "engine/async/Scheduler.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

void GiveBackMemory()
{
    BlockPool::Release();
#ifdef __GLIBC__
    malloc_trim(0); // the whole free pages inside the heap too, not only those at its top
#endif
}

} // namespace

Application::Application(ApplicationSettings settings) : _settings(std::move(settings))
{
    // Throwing before _current is set leaves the running application in place, as the destructor
    // does not run for a half-built object.
    if (_current)
        throw Error("An application is already running");
    _current = this;
    Random::Seed(_settings.seed);

    // Within a phase, flows resume first, then components step, then the other systems.
    Get<Scheduler>();
    Get<Scenes>();
}

Application::~Application()
{
    _isQuitting = true;
    ForEachSystem(&System::OnQuit);
    // Systems go newest first, so one can still use those made before it. Flows and buried objects
    // are cleared before each, and once more after the last, since a system's end may leave new
    // ones.
    do {
        Flow::CancelAll();
        Graveyard::FreeAll();
        if (_systems.empty())
            break;
        const std::unique_ptr<System> last = std::move(_systems.back());
        _systems.pop_back();
        // Cleared before the system is destroyed at the end of this pass, so Find no longer
        // returns it.
        _systemByType[last->GetType().Index()] = nullptr;
    } while (true);
    // Comes last, because Bury queues objects only while an application runs and deletes them at
    // once afterwards.
    _current = nullptr;
}

void Application::Tick(float seconds)
{
    _clock.unscaledDelta = std::clamp(seconds, 0.0f, Time::kMaxDeltaTime);
    _clock.delta = _clock.unscaledDelta * _clock.scale;
    _clock.unscaledElapsed += _clock.unscaledDelta;
    _clock.elapsed += _clock.delta;
    ++_clock.frame;

    RunPhases(Phase::Input, Phase::FrameStart);
    RunFixedSteps();
    RunPhases(Phase::Update, Phase::Draw);

    Flow::CancelOrphans();
    Graveyard::FreeAll();
    // Follows FreeAll, so the blocks it has just put on the pool's lists are handed back too. The
    // exchange makes one request count once.
    if (std::exchange(_givesBackMemory, false))
        GiveBackMemory();
}

void Application::SetPaused(bool paused)
{
    // Setting the same value again tells the systems nothing.
    if (std::exchange(_isPaused, paused) != paused)
        ForEachSystem([paused](System& system) { system.OnPause(paused); });
}

Application& Application::ThrowNotRunning()
{
    throw Error("No application is running");
}

void Application::AddSystem(std::unique_ptr<System> system)
{
    const auto index = static_cast<std::size_t>(system->GetType().Index());
    // The table is indexed by type and has null gaps: index 5 in a table of 3 grows it to 6.
    _systemByType.resize(std::max(_systemByType.size(), index + 1));
    _systemByType[index] = system.get();
    _systems.push_back(std::move(system));
}

void Application::ForEachSystem(const std::function<void(System&)>& step)
{
    // By index: a step may make another system.
    for (std::size_t i = 0; i < _systems.size(); ++i)
        RunGuarded([&] { step(*_systems[i]); });
}

void Application::RunPhases(Phase first, Phase last)
{
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
        ForEachSystem([phase](System& system) { system.Step(static_cast<Phase>(phase)); });
}

void Application::RunFixedSteps()
{
    // Runs as many whole steps as the scaled time allows and carries the rest over: with a step of
    // 0.02 s, a backlog of 0.05 runs two and keeps about 0.01. During them delta reads as the
    // fixed step, and the frame's own value is put back for Update.
    _clock.fixedBacklog += _clock.delta;
    const float frameDelta = std::exchange(_clock.delta, Time::kFixedDeltaTime);
    for (; _clock.fixedBacklog >= Time::kFixedDeltaTime; _clock.fixedBacklog -= Time::kFixedDeltaTime)
        RunPhases(Phase::FixedUpdate, Phase::Physics);
    _clock.delta = frameDelta;
}

} // namespace engine
