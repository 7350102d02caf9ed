#pragma once

#include "attributes/conditions/Condition.h"
#include "economy/gacha/Categories.h"
#include "frame/data/IData.h"

namespace engine {
class Container;
}

namespace game {

/// A card's entry in the pool. The config holds the originals; every battle draws from copies of them.
/// In place of a condition, content may list under "_after" the cards of which one must be picked first.
class GachaInfo : public virtual IData {
public:
    static void Describe(TypeBuilder<GachaInfo>& type);

    GachaInfo();
    GachaInfo(std::string id, float weight, int amount, std::shared_ptr<Condition> condition, CategorySet categories);
    /// Shares the source's condition, and initialises it anew.
    GachaInfo(const GachaInfo& source);

    void Construct(Container& resolver);

    const std::string& Id() const { return _id; }
    const CategorySet& Categories() const { return _categories; }
    Ref<Condition> GetCondition() const { return _condition; }
    bool IsAvailable() const;

    float Weight() const { return _weight; }
    void SetWeight(float value) { _weight = value; }
    /// In percent of the battle's pool.
    float DropChance() const { return _dropChance; }
    void SetChance(float value) { _dropChance = value; }
    /// The copies that are left.
    int Amount() const { return _amount; }
    void ReduceAmount() { --_amount; }
    bool IsSelected() const { return _isSelected; }
    void Select() { _isSelected = true; }

private:
    struct PrerequisiteCodec;

    std::string _id;
    float _weight = 0;
    int _amount = 0;
    CategorySet _categories;
    std::shared_ptr<Condition> _condition;
    float _dropChance = 0;
    bool _isSelected = false;
    Ref<Container> _resolver;
};

using GachaInfoList = std::vector<std::shared_ptr<GachaInfo>>;

/// The first entry with that id, or null.
std::shared_ptr<GachaInfo> FindGachaInfo(const GachaInfoList& infos, std::string_view id);

/// The card pool of one battle.
class Gacha {
public:
    const GachaInfoList& GachaInfos() const { return _gachaInfos; }
    void AddInfo(std::shared_ptr<GachaInfo> info) { _gachaInfos.push_back(std::move(info)); }
    void Reset() { _gachaInfos.clear(); }

private:
    GachaInfoList _gachaInfos;
};

} // namespace game
