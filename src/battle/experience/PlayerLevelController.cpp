/*
 * Turns enemy deaths into experience, and experience into player levels with a card draw for each.
 * A death reported by the spawn controller leads to AddExperience, which spends the points on as
 * many levels as they cover and then reports the remainder. Level and experience start again from
 * 0 on each enabling.
 */
#include "battle/experience/PlayerLevelController.h"

#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/levels/LevelsManager.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsManager.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "frame/events/EventsManager.h"

namespace game {

REGISTER_TYPES(PlayerLevelController, PlayerLevelControllerProvider);

void PlayerLevelController::Describe(TypeBuilder<PlayerLevelController>& type)
{
    type.Field("_enemiesSpawnController", &PlayerLevelController::_enemiesSpawnController)
        .Field("_suicideDelay", &PlayerLevelController::_suicideDelay);
}

void PlayerLevelController::Construct(LevelsManager& levelsManager, EventsManager& eventsManager,
                                      UnitsManager& unitsManager, GameplayManager& gameplayManager)
{
    _levelsManager = &levelsManager;
    _eventsManager = &eventsManager;
    _unitsManager = &unitsManager;
    _gameplayManager = &gameplayManager;
}

void PlayerLevelController::OnEnable()
{
    _currentPlayerLevel = 0;
    _experience = 0;
    _levelUpConfig = _levelsManager->GetSelectedLevelData()->GetLevelUpConfig();
    _enemiesSpawnController->OnUnitDie.Subscribe(this, &PlayerLevelController::OnUnitDieHandler);
}

void PlayerLevelController::OnDisable()
{
    if (_enemiesSpawnController)
        _enemiesSpawnController->OnUnitDie.Unsubscribe(this, &PlayerLevelController::OnUnitDieHandler);
}

Async<> PlayerLevelController::OnUnitDieHandler(Ref<Unit> unit)
{
    // The value is read before the delay, so nothing after the wait depends on the dead unit still
    // being there.
    const int experience =
        _unitsManager->GetUnitData(unit->Id())->GetValueOr<CharacteristicsTag, ExperienceAttribute>();
    if (unit->ContainAttribute<EffectsTag, SuicideAttribute>())
        co_await Delay(_suicideDelay);
    AddExperience(experience);
}

void PlayerLevelController::AddExperience(int experience)
{
    // A delayed gain can arrive after the game has ended, and is then dropped.
    if (!_gameplayManager->GameplayActive())
        return;
    _experience += experience;
    const std::map<int, int>& required = _levelUpConfig->RequiredXp();
    if (!required.contains(_currentPlayerLevel))
        return;

    // With 10, 20 and 30 required at levels 0, 1 and 2, a gain of 35 at level 0 leaves 25, then 5
    // at level 2, and reports 5 of 30. The last listed level cannot be left, so a surplus there is
    // capped and the bar stays full.
    while (_experience >= required.at(_currentPlayerLevel) && required.contains(_currentPlayerLevel + 1)) {
        _experience -= required.at(_currentPlayerLevel);
        ForceLevelUp(std::exchange(_isTutorialLevelUp, false));
    }
    const int needed = required.at(_currentPlayerLevel);
    _experience = std::min(_experience, needed);
    _eventsManager->Fire(ExperienceGainedEvent{_experience, needed});
}

// Spends no experience itself; AddExperience subtracts the cost before calling. A level without a
// listed rarity asks for an unrestricted draw.
void PlayerLevelController::ForceLevelUp(bool isTutorial)
{
    ++_currentPlayerLevel;
    const LevelUpConfig::Rarities& rarities = _levelUpConfig->FullGachaLevels();
    const auto rarity = rarities.find(_currentPlayerLevel);
    _eventsManager->Fire(LevelUpEvent{_currentPlayerLevel});
    _eventsManager->Fire(OpenGachaRequestEvent{rarity == rarities.end() ? nullptr : rarity->second, isTutorial});
}

} // namespace game
