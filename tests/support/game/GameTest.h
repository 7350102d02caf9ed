#pragma once

#include "support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace game {

/// Every manager of the shipped bootstrap scene, started on the shipped configs, and nothing on the screen.
/// Whatever is spawned or loaded is injected.
class ManagersOnlyGame : public GameDriver {
public:
    explicit ManagersOnlyGame(const SavedGame& saved = {}, DriverSettings settings = {})
        : GameDriver(Boot::ManagersOnly, saved, std::move(settings))
    {}

    /// Adds the interface's camera and layers, on which screens can then be shown.
    void LoadInterface() { LoadScene("scenes/interface"); }

    /// A component on a new active object.
    template <class T>
    static Ref<T> Spawn(Ref<Transform> parent = nullptr)
    {
        return GameObject::Create(TypeOf<T>().Name(), parent)->template AddComponent<T>();
    }

    /// A copy of a template that is written in the test.
    Ref<GameObject> Build(const std::string& json, Ref<Transform> parent = nullptr)
    {
        const std::string address = fmt::format("test/built{}", ++_builtCount);
        AddContent(address + ".json", json);
        return Instantiate(address, parent);
    }

private:
    int _builtCount = 0;
};

/// The same as a fixture, for tests of rules and of a few components.
class GameTest : public ::testing::Test, public ManagersOnlyGame {
protected:
    using ManagersOnlyGame::ManagersOnlyGame;
};

} // namespace game
