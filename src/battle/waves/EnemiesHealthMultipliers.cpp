/*
 * Multiplies an enemy's health by a chain of factors and then sets its maximum to match. ApplyAll
 * runs the chain: the level's spawn config, three talent groups, the deck, and the caller's own
 * factor. The talent and deck factors estimate the player's strength from the selected level and
 * apply only in the loop. All of them end in ApplyHealthModifier, each under an id of its own
 * kind.
 */
#include "battle/waves/EnemiesHealthMultipliers.h"

#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationSetData.h"
#include "attributes/operations/OperationsManager.h"
#include "attributes/values/Characteristics.h"
#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsManager.h"
#include "battle/waves/SpawnConfig.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/talents/TalentsManager.h"

namespace game {

REGISTER_TYPES(EnemiesHealthMultipliers);

void EnemiesHealthMultipliers::Construct(LevelsManager& levelsManager, TalentsManager& talentsManager,
                                         ItemsManager& itemsManager, UnitsManager& unitsManager,
                                         OperationsManager& operationsManager)
{
    _levelsManager = &levelsManager;
    _talentsManager = &talentsManager;
    _itemsManager = &itemsManager;
    _unitsManager = &unitsManager;
    _operationsManager = &operationsManager;
}

void EnemiesHealthMultipliers::ApplyAll(Ref<Unit> unit, std::string id, float modifier) const
{
    const UnitsManager& units = *_unitsManager;
    ApplySpawnHealthConfigModifier(unit);
    ApplyMetaTalentsHealthModifier(unit, units.TurretTalentId(), "Turrets", units.TurretsAmount());
    ApplyMetaTalentsHealthModifier(unit, units.SkillsTalentId(), "Skills", units.SkillsAmount());
    ApplyMetaTalentsHealthModifier(unit, units.HeroesTalentId(), "Heroes", units.HeroesAndRageAmount());
    ApplyMetaDeckHealthModifier(unit);
    ApplyHealthModifier(unit, std::move(id), modifier);

    // Operations only ever raise the maximum, so a factor below 1 would leave the unit looking wounded.
    const Ref<HealthAttribute> health = unit->GetAttribute<CharacteristicsTag, HealthAttribute>();
    // This has to follow the last factor, or the maximum would come from a half-scaled value.
    health->SetMaxValue(health->Value());
}

void EnemiesHealthMultipliers::ApplySpawnHealthConfigModifier(Ref<Unit> unit) const
{
    const float factor = _levelsManager->GetSelectedLevelData()->GetSpawnConfig()->HealthMultiplier();
    ApplyHealthModifier(unit, "Spawn Config Modifier", factor);
}

void EnemiesHealthMultipliers::ApplyMetaTalentsHealthModifier(Ref<Unit> unit, const std::string& talentId,
                                                              std::string_view typeName, int instancesAmount) const
{
    if (!_levelsManager->IsLoopSelected())
        return;
    const UnitsManager& units = *_unitsManager;
    // With a start of 10 and a step of 2, selected level 5 predicts 10 + 5 * 2 = 20.
    const int predictedLevel =
        units.LoopStartPredictedLevel() + _levelsManager->SelectedLevel() * units.LoopStepLevelPredicted();
    // The same talent can be listed more than once, and each occurrence counts.
    const auto count = std::ranges::count(_talentsManager->GetTalentsIdsBelow(predictedLevel), talentId);
    const int allInstances = units.TurretsAmount() + units.SkillsAmount() + units.HeroesAndRageAmount();
    // Both amounts are cast first, as integer division would give 0 for any group smaller than the
    // whole.
    const float share = static_cast<float>(instancesAmount) / static_cast<float>(allInstances);
    // Only the part of the factor above 1 is scaled. A talent factor of 1.2 counted 5 times, for a
    // group with 4 of 10 instances, gives 0.2 * 5 * 0.4 + 1 = 1.4. A count of zero leaves exactly
    // 1.
    const float factor = (TalentFactor(talentId) - 1) * static_cast<float>(count) * share + 1;
    ApplyHealthModifier(unit, fmt::format("Meta {} Talents Modifier", typeName), factor);
}

void EnemiesHealthMultipliers::ApplyMetaDeckHealthModifier(Ref<Unit> unit) const
{
    if (!_levelsManager->IsLoopSelected())
        return;
    const auto level = static_cast<float>(_levelsManager->SelectedLevel());
    // No 1 is added here, so the start value is itself the factor at level 0. A start of 1.5 and a
    // step of 0.1 give 2.5 at level 10.
    const float factor = _unitsManager->LoopStartDeckModifier() + _unitsManager->LoopStepDeckModifier() * level;
    ApplyHealthModifier(unit, "Meta Deck Talents Modifier", factor);
}

void EnemiesHealthMultipliers::ApplyHealthModifier(Ref<Unit> unit, std::string id, float modifier) const
{
    unit->ApplyOperationInfo(OperationInfo::Constant<HealthAttribute>(std::move(id), OperationType::Multiply,
                                                                      SelectionBehavior::Replace, modifier));
}

float EnemiesHealthMultipliers::TalentFactor(const std::string& talentId) const
{
    const Ref<ItemData> talent = _itemsManager->GetItemData(talentId);
    const Ref<OperationSetData> set =
        _operationsManager->GetOperationSetData(talent->GetValueOr<StaticsTag, OperationSetIdAttribute>());
    // Only the first operation of the set is read, and at() throws when the set is empty.
    return set->OperationDatas().at(0).SpecificValue();
}

} // namespace game
