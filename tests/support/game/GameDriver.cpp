/*
 * Starts the game on a data folder of saved texts and hands out its managers. The constructor and
 * both restarts write the folder before they call `Start`, which loads a scene, waits for the
 * container of its `GameScope` and keeps it for `Get`.
 */
#include "support/game/GameDriver.h"

#include "frame/startup/GameScope.h"
#include "frame/startup/Loader.h"

namespace game {

namespace {

/// The manager stays available to whoever asks for it, but does not go on to load the first screen.
void HoldBackLoading(ContainerBuilder& builder)
{
    if (const Type* loadingManager = Type::Find("LoadingManager"))
        builder.LeaveUnstarted(*loadingManager);
}

} // namespace

GameDriver::GameDriver(const SavedGame& saved, DriverSettings settings)
    : GameDriver(Boot::FirstScene, saved, std::move(settings))
{}

GameDriver::GameDriver(Boot boot, const SavedGame& saved, DriverSettings settings)
    : Driver(std::move(settings)), _boot(boot)
{
    saved.WriteTo(DataFolder());
    Start();
}

void GameDriver::Restart(const SavedGame& changes)
{
    // The changes are written after the relaunch, so saves made on quitting cannot replace them.
    Relaunch();
    changes.WriteTo(DataFolder());
    Start();
}

void GameDriver::RestartOn(const SavedGame& folder)
{
    Relaunch();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        std::filesystem::remove_all(entry.path());
    folder.WriteTo(DataFolder());
    Start();
}

void GameDriver::Start()
{
    if (_boot == Boot::FirstScene) {
        LoadScene(Loader::kFirstScene);
    } else {
        LoadScene("scenes/bootstrap");
        Find<GameScope>()->Build(HoldBackLoading);
    }
    const Ref<GameScope> scope = WaitFor<GameScope>();
    RunUntil([&] { return scope->GetContainer() != nullptr; }, "the game scope to be built");
    // A restart replaces this, so managers fetched earlier must be fetched again.
    _container = scope->GetContainer();
}

} // namespace game
