#pragma once

#include "economy/gacha/GachaConfig.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class LevelsManager;
class PurchasesManager;

/// Owns the running battle's card pool and its picks, and remembers which card unlocks the player has been shown.
class GachaManager : public IInitializable {
public:
    using CategoryCounts = OrderedMap<const Type*, int>;
    using UnlockFlags = OrderedMap<std::string, bool>;

    void Construct(std::shared_ptr<GachaConfig> gachaConfig, LevelsManager& levelsManager,
                   PurchasesManager& purchasesManager, Container& objectResolver, DatabaseManager& databaseManager);
    void Initialize() override;

    int InitialLevelsAmount() const { return _gachaConfig->InitialLevelsAmount(); }
    int SpecialUnlockLevel1() const { return _gachaConfig->SpecialUnlockLevel1(); }
    int SpecialUnlockLevel2() const { return _gachaConfig->SpecialUnlockLevel2(); }

    /// An error for an unknown id.
    Ref<GachaData> GetGachaData(std::string_view id) const;
    /// The configured entry, not the battle's copy of it; null for an unknown id.
    std::shared_ptr<GachaInfo> GetBaseInfo(std::string_view id) const;
    bool TryGetBaseInfo(std::string_view id, std::shared_ptr<GachaInfo>& gachaInfo) const;

    /// The battle's pool; empty before the first battle.
    const Gacha& GetGacha() const { return _gacha; }
    /// Starts a battle's pool from the configured one, without the cards that the level excludes.
    void LoadGacha();
    void UpdateDropChances();
    void Reset();

    /// Pays for the card and records the pick. False, with nothing done, if it is not in the pool or too dear.
    bool TrySelect(std::string_view id);
    bool AnyGachaSelected() const;
    /// One entry per pick, in the order of picking.
    const GachaInfoList& SelectedGachaInfos() const { return _selectedGachaInfos; }
    const CategoryCounts& SelectedCategories() const { return _selectedCategories; }
    /// How often the card, or any other of its group, has been picked in this battle.
    int CountGroupPicks(std::string_view id) const;

    /// False for a card whose unlock still waits to be shown.
    const UnlockFlags& GachaUnlockShown() const { return _gachaUnlockShown; }
    void RegisterGachaUnlock(const std::string& gachaId);
    void ConfirmGachaUnlock(const std::string& gachaId);

    Event<Ref<GachaInfo>> OnGachaSelected;

private:
    int PicksOf(const GachaInfo& info) const;
    void CountCategories();
    int PicksOfKind(const Type& kind) const;
    float WeightOf(const GachaInfo& info) const;
    bool TryPay(const GachaData& card);
    void SaveUnlocks();

    UnlockFlags _gachaUnlockShown;
    std::shared_ptr<GachaConfig> _gachaConfig;
    LevelsManager* _levelsManager = nullptr;
    PurchasesManager* _purchasesManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    Gacha _gacha;
    CategoryCounts _selectedCategories;
    GachaInfoList _selectedGachaInfos;
};

} // namespace game
