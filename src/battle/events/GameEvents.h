#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

// The records that travel over the event bus.
namespace game {

class Cell;
class HostableUnit;
class RarityCategory;
class Unit;

struct GameWonEvent {};
struct GameLostEvent {};

struct WaveStartedEvent {};

/// Follows `WaveStartedEvent` when the wave is a boss's.
struct BossCommingEvent {};

struct WaveProgressChangedEvent {
    int totalEnemies = 0;
    int enemiesLeft = 0;
};

/// The player's character took damage.
struct BabyGetDamage {};

/// The player tapped a blocker to make it everyone's target.
struct BlockerSetEvent {
    Ref<HostableUnit> hostableUnit;
};

/// The blocker is no longer the chosen target.
struct BlockerRemovedEvent {
    Ref<HostableUnit> hostableUnit;
};

struct BlockerKilledEvent {
    Ref<HostableUnit> hostableUnit;
};

/// Follows the level-ups that the gain caused; both numbers are within the present level.
struct ExperienceGainedEvent {
    int currentXp = 0;
    int maxXp = 0;
};

struct LevelUpEvent {
    int playerLevel = 0;
};

/// Asks for a card draw, limited to one rarity if one is given.
struct OpenGachaRequestEvent {
    std::shared_ptr<RarityCategory> specificRarity;
    bool isTutorial = false;
};

/// A player unit appeared on the board, or a skill at its parent.
struct UnitSpawnedEvent {
    Ref<Unit> unit;
};

/// A dragged unit was put down on other cells.
struct UnitReplacedEvent {
    std::vector<Ref<Cell>> newCells;
};

struct UnitMergedEvent {};

/// A unit went into the hand.
struct ExtraUnitAddedEvent {
    std::string unitId;
};

/// A unit left the hand for the board.
struct ExtraUnitRemovedEvent {
    std::string unitId;
};

/// Flying currency has reached its counter.
struct CurrencyAnimationEndedEvent {};

} // namespace game
