#pragma once

#include "attributes/bag/AttributableComponent.h"
#include "attributes/values/NumberAttributes.h"

namespace game {

class AttackData;
class DataManager;
class EventsManager;
class GachaController;
class GachaManager;
class InventoriesManager;
class UnitsManager;

/// The bag of passive bonuses picked in this battle, which hits and firing patterns consult. It also counts the waves.
class PassivesSkillsController : public AttributableComponent {
public:
    /// Its key in the data registry.
    static constexpr char kDataKey[] = "PassivesSkillsController";

    static void Describe(TypeBuilder<PassivesSkillsController>& type);
    void Construct(InventoriesManager& inventoriesManager, GachaManager& gachaManager, DataManager& dataManager,
                   EventsManager& eventsManager, UnitsManager& unitsManager);

    /// The waves started so far.
    int WaveCount() const { return _waveCount; }

    /// The bonus of exactly the example's class, in percent; 0 when it has not been picked.
    float GetMultiplier(const FloatAttribute& example) const;
    /// Rolls against that bonus; false when it has not been picked.
    bool IsChanceBonus(const FloatAttribute& example) const;

    template <std::derived_from<FloatAttribute> T>
    float GetMultiplier() const
    {
        return GetValueOr<CharacteristicsTag, T>(0);
    }

    template <std::derived_from<FloatAttribute> T>
    bool IsChanceBonus() const
    {
        return Roll(GetAttribute<CharacteristicsTag, T>());
    }

    /// Kills a target whose health is low enough, unless it is a boss.
    void TryFinishingStrike(IAttributable& target) const;
    /// May make the hit slow its victim down.
    void TrySlowdown(AttackData& attackData);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnItemAddedHandler(const std::string& inventoryId, const std::string& itemId, int amount);
    void OnAttributeAddedHandler(Tag tag, const IAttribute& attribute);
    void OnWaveStartedEvent();

    template <class Number>
    void KeepHighest(const IAttributable& card);
    void CopyAll(const IAttributable& card, Tag tag);
    void RagePlusUpgrade();
    void SkillPlusUpgrade();
    static bool Roll(Ref<FloatAttribute> chance);

    Ref<GachaController> _gachaController;
    std::string _playerInventoryId = "Player";
    InventoriesManager* _inventoriesManager = nullptr;
    GachaManager* _gachaManager = nullptr;
    EventsManager* _eventsManager = nullptr;
    DataManager* _dataManager = nullptr;
    UnitsManager* _unitsManager = nullptr;
    int _waveCount = 0;
};

} // namespace game
