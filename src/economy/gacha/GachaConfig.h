#pragma once

#include "economy/gacha/GachaData.h"
#include "economy/gacha/GachaInfo.h"

namespace game {

/// Every card, the pool that each battle starts from, and the tuning of the draw.
class GachaConfig : public ScriptableNodeObject {
public:
    using Cards = OrderedMap<std::string, std::shared_ptr<GachaData>>;

    static void Describe(TypeBuilder<GachaConfig>& type);

    const Cards& GetGachaData() const { return _gachaData; }
    const GachaInfoList& GetGachaInfo() const { return _gachaInfo; }

    /// Divides a card's weight each time that it is picked.
    float SelectionDecrease() const { return _selectionDecrease; }
    /// Multiplies it for each pick in its gameplay categories.
    float SameCategoryIncrease() const { return _sameCategoryIncrease; }
    /// Multiplies a hero's for each skill or rage pick, until a hero is picked.
    float HeroesCategoryIncrease() const { return _heroesCategoryIncrease; }
    /// Up to this player level the ordinary draw offers only units.
    int InitialLevelsAmount() const { return _initialLevelsAmount; }
    /// The player levels from which it has one and two special slots.
    int SpecialUnlockLevel1() const { return _specialUnlockLevel1; }
    int SpecialUnlockLevel2() const { return _specialUnlockLevel2; }

private:
    Cards _gachaData;
    GachaInfoList _gachaInfo;
    float _selectionDecrease = 2;
    float _sameCategoryIncrease = 1;
    float _heroesCategoryIncrease = 1;
    int _initialLevelsAmount = 3;
    int _specialUnlockLevel1 = 5;
    int _specialUnlockLevel2 = 12;
};

/// A player level and the experience that it takes.
struct GachaXpLevel {
    static void Describe(TypeBuilder<GachaXpLevel>& type);

    int level = 0;
    int requiredXp = 0;
};

} // namespace game
