/*
 * Maps content keys to the card list, the pool and the numbers that tune a draw, and does the same
 * for one step of the experience table.
 */
#include "economy/gacha/GachaConfig.h"

namespace game {

REGISTER_TYPES(GachaConfig);

void GachaConfig::Describe(TypeBuilder<GachaConfig>& type)
{
    // The selection decrease must not be zero, because GachaManager divides by a power of it once
    // a card is picked.
    type.Field("_gachaData", &GachaConfig::_gachaData)
        .Field("_gachaInfo", &GachaConfig::_gachaInfo)
        .Field("_selectionDecrease", &GachaConfig::_selectionDecrease)
        .Field("_sameCategoryIncrease", &GachaConfig::_sameCategoryIncrease)
        .Field("_heroesCategoryIncrease", &GachaConfig::_heroesCategoryIncrease)
        .Field("_initialLevelsAmount", &GachaConfig::_initialLevelsAmount)
        .Field("_specialUnlockLevel1", &GachaConfig::_specialUnlockLevel1)
        .Field("_specialUnlockLevel2", &GachaConfig::_specialUnlockLevel2);
}

void GachaXpLevel::Describe(TypeBuilder<GachaXpLevel>& type)
{
    type.Field("level", &GachaXpLevel::level).Field("requiredXp", &GachaXpLevel::requiredXp);
}

} // namespace game
