/*
 * Collects the bonuses of the cards picked in a battle and answers the combat code that asks about
 * them. An item added to the player's inventory is looked up as a card: its numeric
 * characteristics are kept at their highest value, and its effects and statuses are copied in. Two
 * of those effects act as commands, for the bag listens to its own additions and then forces
 * further cards, which count as picks in turn. Each started wave also raises the two wave damage
 * bonuses, if they are held.
 */
#include "battle/passives/PassivesSkillsController.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/AttackData.h"
#include "combat/statuses/StatusAttributes.h"
#include "economy/gacha/GachaController.h"
#include "economy/gacha/GachaManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"

namespace game {
namespace {

constexpr float kGrowthPerWave = 5; // percent
constexpr int kHighestRageLevel = 3;

/// "Saw 2" gives "Saw 3"; an id that ends in no number stays as it is.
std::string NextTierOf(const std::string& cardId)
{
    // For "Saw 9" this is 4, so "Saw " is kept and 9 becomes 10. Without digits at the end it
    // equals the id's size.
    const std::size_t tierStart = cardId.find_last_not_of("0123456789") + 1;
    if (tierStart == cardId.size())
        return cardId;
    return cardId.substr(0, tierStart) + std::to_string(std::stoi(cardId.substr(tierStart)) + 1);
}

} // namespace

REGISTER_TYPES(PassivesSkillsController);

void PassivesSkillsController::Describe(TypeBuilder<PassivesSkillsController>& type)
{
    type.Field("_gachaController", &PassivesSkillsController::_gachaController)
        .Field("_playerInventoryId", &PassivesSkillsController::_playerInventoryId);
}

void PassivesSkillsController::Construct(InventoriesManager& inventoriesManager, GachaManager& gachaManager,
                                         DataManager& dataManager, EventsManager& eventsManager,
                                         UnitsManager& unitsManager)
{
    _inventoriesManager = &inventoriesManager;
    _gachaManager = &gachaManager;
    _dataManager = &dataManager;
    _eventsManager = &eventsManager;
    _unitsManager = &unitsManager;
    dataManager.SetData<PassivesSkillsController>(kDataKey, this);
}

void PassivesSkillsController::OnEnable()
{
    _inventoriesManager->OnItemAdded.Subscribe(this, &PassivesSkillsController::OnItemAddedHandler);
    // The component listens to itself, so an upgrade effect copied from a card can start its
    // upgrade.
    OnAttributeAdded.Subscribe(this, &PassivesSkillsController::OnAttributeAddedHandler);
    _eventsManager->Subscribe<WaveStartedEvent>(this, &PassivesSkillsController::OnWaveStartedEvent);
    _inventoriesManager->ClearInventory(_playerInventoryId);
}

void PassivesSkillsController::OnDisable()
{
    _inventoriesManager->OnItemAdded.Unsubscribe(this, &PassivesSkillsController::OnItemAddedHandler);
    OnAttributeAdded.Unsubscribe(this, &PassivesSkillsController::OnAttributeAddedHandler);
    _eventsManager->Unsubscribe<WaveStartedEvent>(this, &PassivesSkillsController::OnWaveStartedEvent);
}

float PassivesSkillsController::GetMultiplier(const FloatAttribute& example) const
{
    const Ref<FloatAttribute> bonus = GetAttribute(CharacteristicsTag(), example);
    return bonus ? bonus->Value() : 0;
}

bool PassivesSkillsController::IsChanceBonus(const FloatAttribute& example) const
{
    return Roll(GetAttribute(CharacteristicsTag(), example));
}

bool PassivesSkillsController::Roll(Ref<FloatAttribute> chance)
{
    // A missing bonus fails without drawing a random number. A chance of 30 succeeds on a roll of
    // 30 and fails on 31.
    return chance && chance->Value() >= static_cast<float>(Random::Range(0, 101));
}

void PassivesSkillsController::TryFinishingStrike(IAttributable& target) const
{
    const Ref<FinishingStrikeAttribute> threshold = GetAttribute<CharacteristicsTag, FinishingStrikeAttribute>();
    if (!threshold || target.ContainAttribute<EffectsTag, BossEffectAttribute>() ||
        target.ContainAttribute<EffectsTag, MiniBossEffectAttribute>())
        return;
    const Ref<HealthAttribute> health = target.GetAttribute<CharacteristicsTag, HealthAttribute>();
    // The threshold is a percentage of full health: 12 of 80 is 15, so a threshold of 15 kills and
    // one of 14 does not.
    if (health && threshold->Value() >= health->Value() * 100 / health->MaxValue())
        target.AddAttribute<EffectsTag, DeathAttribute>();
}

void PassivesSkillsController::TrySlowdown(AttackData& attackData)
{
    if (!ContainAttribute<StatusesTag, SlowdownStatusAttribute>())
        return;
    if (GetMultiplier<SlowChanceAttribute>() < static_cast<float>(Random::Range(0, 100)))
        return;
    // The hit gets its own status object, set up from this bag, rather than sharing the one that
    // the bag holds.
    const auto slowdown = Make<SlowdownStatusAttribute>();
    slowdown->Value()->GetStatusParameters(*this);
    attackData.AddAttribute(StatusesTag(), slowdown);
}

void PassivesSkillsController::OnItemAddedHandler(const std::string& inventoryId, const std::string& itemId, int)
{
    if (inventoryId != _playerInventoryId)
        return;
    const Ref<GachaData> card = _gachaManager->GetGachaData(itemId);
    // Numbers go in before effects, because an upgrade effect may force more cards before this
    // handler ends, and those should be compared with this card's numbers already in place.
    KeepHighest<FloatAttribute>(*card);
    KeepHighest<IntAttribute>(*card);
    CopyAll(*card, EffectsTag());
    CopyAll(*card, StatusesTag());
}

// Bonuses of one class do not add up: 10 held and 15 picked give 15, and a later 10 changes
// nothing. A wave bonus is compared at its grown value.
template <class Number>
void PassivesSkillsController::KeepHighest(const IAttributable& card)
{
    for (const std::shared_ptr<Number>& bonus : card.GetAttributes<CharacteristicsTag, Number>()) {
        const Ref<Number> held = GetAttribute(CharacteristicsTag(), *bonus);
        // A copy goes in, since wave growth changes the held object and must not reach the card's
        // own data.
        if (!held)
            AddAttribute(CharacteristicsTag(), bonus->CopyInstance());
        else if (held->Value() < bonus->Value())
            held->SetInstance(*bonus);
    }
}

void PassivesSkillsController::CopyAll(const IAttributable& card, Tag tag)
{
    for (const std::shared_ptr<IAttribute>& attribute : card.GetAttributes(tag))
        AddAttribute(tag, attribute->CopyInstance());
}

void PassivesSkillsController::OnAttributeAddedHandler(Tag tag, const IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, RagePlusUpgradeAttribute>(tag, attribute))
        RagePlusUpgrade();
    else if (IsAttribute<EffectsTag, SkillPlusUpgradeAttribute>(tag, attribute))
        SkillPlusUpgrade();
}

void PassivesSkillsController::RagePlusUpgrade()
{
    // The ids are gathered before the first card is forced, so the levels are read as they were
    // before the upgrade.
    std::vector<std::string> cards;
    for (const std::string& id : _unitsManager->RageUnitsIds()) {
        const Ref<Unit> rageSkill = _dataManager->GetData<Unit>(id);
        if (!rageSkill)
            continue;
        const int level = rageSkill->GetValueOr<CharacteristicsTag, LevelAttribute>();
        const std::string hero = _unitsManager->GetUnitData(id)->GetValueOr<StaticsTag, ParentUnitKeyAttribute>();
        // Level 2 asks for the card of level 3; a rage already at level 3 asks for none.
        if (level < kHighestRageLevel)
            cards.push_back(fmt::format("Rage {} {}", hero, level + 1));
    }
    for (const std::string& card : cards)
        _gachaController->ForceGacha(card);
}

void PassivesSkillsController::SkillPlusUpgrade()
{
    // A copy: each forced card is a pick too, and must not be raised again.
    for (const std::shared_ptr<GachaInfo>& pick : GachaInfoList(_gachaManager->SelectedGachaInfos())) {
        // The next id is only built from text, so nothing here ensures that such a card exists.
        if (pick->Categories().Contains(TypeOf<SkillsCategory>()))
            _gachaController->TryForceGacha(NextTierOf(pick->Id()));
    }
}

void PassivesSkillsController::OnWaveStartedEvent()
{
    ++_waveCount;
    // Only a bonus held at this moment grows, so one picked after wave 3 gets nothing for the
    // first three waves.
    if (const auto heroBonus = GetAttribute<CharacteristicsTag, WaveHeroDamageAttribute>())
        heroBonus->IncreaseValue(kGrowthPerWave);
    if (const auto skillBonus = GetAttribute<CharacteristicsTag, WaveSkillDamageAttribute>())
        skillBonus->IncreaseValue(kGrowthPerWave);
}

} // namespace game
