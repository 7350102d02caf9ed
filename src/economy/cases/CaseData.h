#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "attributes/values/ValueAttributes.h"
#include "economy/rewards/WeightedRandomSelector.h"

namespace game {

class RarityAttribute;

/// What the entries of a drop table share: a chance that grows with every roll that passes them by.
template <class T>
class DropEntry : public virtual IData, public IWeightedItem<T> {
public:
    int DropsAmount() const override { return _dropsAmount; }
    void SetDropsAmount(int amount) override { _dropsAmount = amount; }
    float Weight() const override { return _weight; }
    float WeightMultiplier() const override { return _weightMultiplier; }

protected:
    DropEntry(int dropsAmount, float weight, float weightMultiplier)
        : _weight(weight), _weightMultiplier(weightMultiplier), _dropsAmount(dropsAmount)
    {}

    float _weight;
    float _weightMultiplier;
    int _dropsAmount;
};

/// An item that a case may drop. It counts only the rolls of its own rarity.
class WeightedItemDrop : public DropEntry<std::string> {
public:
    static void Describe(TypeBuilder<WeightedItemDrop>& type);

    explicit WeightedItemDrop(std::string id = {}, int dropAmount = 0, float weight = 0, float weightMultiplier = 0)
        : DropEntry(dropAmount, weight, weightMultiplier), _id(std::move(id))
    {}

    std::string Id() const override { return _id; }

private:
    std::string _id;
};

/// A rarity that a case may roll, and its items.
class CaseDropData : public DropEntry<std::shared_ptr<RarityAttribute>> {
public:
    using Items = std::vector<std::shared_ptr<WeightedItemDrop>>;

    static void Describe(TypeBuilder<CaseDropData>& type);

    CaseDropData() : DropEntry(0, 0, 0) {}
    /// Counts its rolls apart from the other.
    CaseDropData(const CaseDropData& other);

    std::shared_ptr<RarityAttribute> Id() const override { return _rarity; }
    const Items& ItemsToDrop() const { return _itemsToDrop; }

private:
    std::shared_ptr<RarityAttribute> _rarity;
    Items _itemsToDrop;
};

using DropTable = std::vector<std::shared_ptr<CaseDropData>>;

/// A case that can be bought. Its static `AmountAttribute` is the number of rolls.
class CaseData : public AttributableScriptableData {
public:
    static void Describe(TypeBuilder<CaseData>& type);

    const DropTable& DropDatas() const { return _dropDatas; }

private:
    void CheckDrops();

    DropTable _dropDatas;
};

/// A designers' note on how many cards something takes.
class RequiredCardsAmountAttribute : public IntAttribute {};

} // namespace game
