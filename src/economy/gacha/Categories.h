#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace game {

/// A marker on an entry of the card pool. Its class is all there is to it; key a table by it with `const Type*`.
class Category : public virtual Object {
public:
    bool Equals(const Category& other) const { return GetType() == other.GetType(); }
};

/// Whose card it is. Picks make the other cards of the same group likelier.
class GameplayCategory : public Category {};
class CowboyGirlCategory : public GameplayCategory {};
class KatanaBoyCategory : public GameplayCategory {};
class KunaiGirlCategory : public GameplayCategory {};
class RageCategory : public GameplayCategory {};
class SkillsCategory : public GameplayCategory {};

/// How rare a card is. Mystery cards are the ones that a slain mimic offers.
class RarityCategory : public Category {};
class LegendaryCategory : public RarityCategory {};
class RareCategory : public RarityCategory {};
class NormalCategory : public RarityCategory {};
class MysteryCategory : public RarityCategory {};

/// Base of the markers that the rules of the draw look for.
class SettingsCategory : public Category {};

/// One draw never offers two ordinary cards of the same global bonus.
class GlobalPassiveCategory : public SettingsCategory {};
class AttackRadiusPassiveCategory : public GlobalPassiveCategory {};
class AttackSpeedPassiveCategory : public GlobalPassiveCategory {};
class DamagePassiveCategory : public GlobalPassiveCategory {};

/// Kept out of the ordinary draw.
class MimicCategory : public SettingsCategory {};
/// Fills the special slots, which open as the player levels up.
class SpecialCategory : public SettingsCategory {};
/// Puts a unit on the board.
class UnitsCategory : public SettingsCategory {};
class HeroesCategory : public UnitsCategory {};

/// At most one category per class, in the order of adding. Content writes a list of class names.
class CategorySet {
public:
    auto begin() const { return _categories.begin(); }
    auto end() const { return _categories.end(); }

    void Add(std::shared_ptr<Category> category);

    /// Whether it holds exactly that class.
    bool Contains(const Type& categoryClass) const;

    /// The first category that is a `Kind` or a subclass, or null.
    template <class Kind>
    Ref<Kind> FindKind() const
    {
        for (const std::shared_ptr<Category>& category : _categories) {
            if (Kind* found = Cast<Kind>(category.get()))
                return found;
        }
        return nullptr;
    }

    template <class Kind>
    bool HasKind() const
    {
        return FindKind<Kind>() != nullptr;
    }

private:
    std::vector<std::shared_ptr<Category>> _categories;
};

} // namespace game

template <>
struct engine::Codec<game::CategorySet> {
    static void Read(const Reader& reader, game::CategorySet& categories);
};
