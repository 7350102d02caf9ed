#pragma once

#include "engine/inject/Container.h"
#include "support/Driver.h"
#include "support/game/SavedGame.h"

namespace game {

/// The shipped game, started through its first scene as the program starts it.
class GameDriver : public Driver {
public:
    /// Returns once the managers have started; the first screen is still to come.
    explicit GameDriver(const SavedGame& saved = {}, DriverSettings settings = {});

    /// Quits and starts again on the same data folder, over which the given texts are written first.
    void Restart(const SavedGame& changes = {});
    /// The same, on a folder that then holds only these texts.
    void RestartOn(const SavedGame& folder);
    /// What is on disk now. Queued saves are there after `Quit`.
    SavedGame Saves() const { return SavedGame::ReadFrom(DataFolder()); }

    Container& GetContainer() const { return *_container; }

    template <class Manager>
    Manager& Get() const
    {
        return _container->Resolve<Manager>();
    }

protected:
    enum class Boot { FirstScene, ManagersOnly };

    GameDriver(Boot boot, const SavedGame& saved, DriverSettings settings);

private:
    void Start();

    Boot _boot;
    Ref<Container> _container;
};

} // namespace game
