/*
 * Registers the category classes and implements a set holding at most one category of each exact
 * class, in the order of adding. Reading a saved set goes through Add, so the same rule holds for
 * loaded data.
 */
#include "economy/gacha/Categories.h"

namespace game {

REGISTER_TYPES(Category, GameplayCategory, CowboyGirlCategory, KatanaBoyCategory, KunaiGirlCategory, RageCategory,
               SkillsCategory, RarityCategory, LegendaryCategory, RareCategory, NormalCategory, MysteryCategory,
               SettingsCategory, GlobalPassiveCategory, AttackRadiusPassiveCategory, AttackSpeedPassiveCategory,
               DamagePassiveCategory, MimicCategory, SpecialCategory, UnitsCategory, HeroesCategory);

// Null is refused because Contains dereferences each held entry.
void CategorySet::Add(std::shared_ptr<Category> category)
{
    if (category && !Contains(category->GetType()))
        _categories.push_back(std::move(category));
}

bool CategorySet::Contains(const Type& categoryClass) const
{
    return std::ranges::any_of(_categories, [&](const auto& held) { return held->GetType() == categoryClass; });
}

} // namespace game

void engine::Codec<game::CategorySet>::Read(const Reader& reader, game::CategorySet& categories)
{
    // Emptied first, so reading replaces the old contents. A list with one class twice and a null
    // yields a single entry.
    categories = {};
    for (auto& category : reader.As<std::vector<std::shared_ptr<game::Category>>>())
        categories.Add(std::move(category));
}
