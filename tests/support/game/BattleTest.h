#pragma once

#include "battle/units/Unit.h"
#include "frame/events/EventsManager.h"
#include "support/game/GameTest.h"

namespace game {

class Cell;

/// The shipped battle scenes, with every manager but without the menu that leads to them.
class BattleGame : public ManagersOnlyGame {
public:
    explicit BattleGame(const SavedGame& saved = {}, DriverSettings settings = {});

    /// A level's field with the battle active and nothing else: no screens, starting units, cards, waves or results.
    void LoadEmptyField(int totalLevel = 1);
    /// A level as it is played. 0 is the tutorial.
    void LoadLevel(int totalLevel);
    /// Leaves as the game does: queued assets first, then the scene.
    void UnloadLevel();

    /// Gives level 1 these waves, written as in a spawn config. It restarts the game, so it comes first.
    void ReplaceWaves(const std::string& waves);
    void StartWaves();

    /// A hero, turret or skill, as a card would give it; on the board it has landed by the time this returns.
    Ref<Unit> SpawnUnit(const std::string& id);
    /// The same, moved to the footprint at a cell.
    Ref<Unit> SpawnUnit(const std::string& id, std::string_view cell);
    /// An enemy that belongs to no wave and sets off down path 0.
    Ref<Unit> SpawnEnemy(const std::string& id);
    /// An enemy that stays where it is put, with health enough for a long beating.
    Ref<Unit> SpawnDummy(Vector3 position, float health = 10000, const std::string& id = "Slime");

    Ref<Unit> Player() const;
    /// "A1" is at the top left and "D3" at the bottom right.
    Ref<Cell> CellAt(std::string_view name) const;
    /// Carries a unit from one cell to another with a finger.
    void DragBetween(std::string_view fromCell, std::string_view toCell);

    /// Counts the events of a type from now on.
    template <class T>
    std::shared_ptr<const int> CountEvents();

private:
    void SelectLevel(int totalLevel);
    std::string SelectedScene() const;
    void Enter(const std::string& scene);

    Ref<Scene> _scene;
};

/// The same as a fixture.
class BattleTest : public ::testing::Test, public BattleGame {
protected:
    using BattleGame::BattleGame;
};

template <class T>
std::shared_ptr<const int> BattleGame::CountEvents()
{
    const auto count = std::make_shared<int>();
    EventsManager& events = Get<EventsManager>();
    events.Subscribe<T>(&events, [count] { ++*count; });
    return count;
}

/// A stat as it is now.
template <class Stat>
auto StatOf(Ref<const Unit> unit)
{
    return unit->GetAttribute<CharacteristicsTag, Stat>()->Value();
}

} // namespace game
