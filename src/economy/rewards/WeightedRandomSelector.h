/*
 * Picks entries at random in proportion to weights that rise with each loss. A draw rolls within
 * the sum of the effective weights and walks the list until the running sum reaches the roll; then
 * the winner's counter is reset and the others are raised. The counters live in the entries, not
 * in the selector, so a result depends on earlier draws over the same entries. The variants for
 * several items or for ids all build on that single draw.
 */
#pragma once

#include "engine/core/Error.h"
#include "engine/math/Random.h"

#include <memory>
#include <vector>

namespace game {

/// An entry of a draw. Its chance grows with every draw that passes it by, and falls back when it wins.
template <class T>
class IWeightedItem {
public:
    virtual ~IWeightedItem() = default;

    virtual T Id() const = 0;
    /// The draws lost since it last won.
    virtual int DropsAmount() const = 0;
    virtual void SetDropsAmount(int amount) = 0;
    virtual float Weight() const = 0;
    /// The weight gained with each lost draw.
    virtual float WeightMultiplier() const = 0;

    // A weight of 2, a multiplier of 0.5 and 3 lost draws give 2 + 0.5 * 3 = 3.5.
    float EffectiveWeight() const { return Weight() + WeightMultiplier() * static_cast<float>(DropsAmount()); }
};

template <class T>
class WeightedItem : public IWeightedItem<T> {
public:
    WeightedItem(T id, int dropsAmount, float baseWeight, float weightMultiplier)
        : _id(std::move(id)), _dropsAmount(dropsAmount), _baseWeight(baseWeight), _weightMultiplier(weightMultiplier)
    {}

    T Id() const override { return _id; }
    int DropsAmount() const override { return _dropsAmount; }
    void SetDropsAmount(int amount) override { _dropsAmount = amount; }
    float Weight() const override { return _baseWeight; }
    void SetWeight(float weight) { _baseWeight = weight; }
    float WeightMultiplier() const override { return _weightMultiplier; }

private:
    T _id;
    int _dropsAmount;
    float _baseWeight;
    float _weightMultiplier;
};

/// Draws from a list of pointers, of any kind, to weighted items. Every draw updates their counters.
class WeightedRandomSelector {
public:
    /// Null only for an empty list.
    template <class Entry>
    static Entry SelectRandomItem(const std::vector<Entry>& entries)
    {
        const Entry pick = Draw(entries);
        // Entries are compared as pointers, so two separate items with equal ids still count as
        // different.
        for (const Entry& entry : entries)
            entry->SetDropsAmount(entry == pick ? 0 : entry->DropsAmount() + 1);
        return pick;
    }

    template <class Entry>
    static std::vector<Entry> SelectRandomItemsRepeating(const std::vector<Entry>& entries, int amount)
    {
        std::vector<Entry> picks;
        // Each draw sees the counters left by the one before, so an entry that has just won is
        // back at its plain weight.
        for (int i = 0; i < amount; ++i)
            picks.push_back(SelectRandomItem(entries));
        return picks;
    }

    // The list is a copy, so erasing leaves the caller's list whole, but the counters change in
    // the shared entries.
    template <class Entry>
    static std::vector<Entry> SelectRandomItemsNoRepeating(std::vector<Entry> entries, int amount)
    {
        // Checked before the first draw, so that a refused request changes no counter.
        if (amount > std::ssize(entries))
            throw Error("More items are requested than transferred in the list.");
        std::vector<Entry> picks;
        for (int i = 0; i < amount; ++i) {
            // With A, B and C and an amount of 2, where A wins and then B, C has gained 2 while A
            // and B stand at 0.
            picks.push_back(SelectRandomItem(entries));
            entries.erase(std::ranges::find(entries, picks.back()));
        }
        return picks;
    }

    static auto SelectRandom(const auto& entries) { return IdOf(SelectRandomItem(entries)); }

    static auto SelectRandomRepeating(const auto& entries, int amount)
    {
        return IdsOf(SelectRandomItemsRepeating(entries, amount));
    }

    static auto SelectRandomNoRepeating(const auto& entries, int amount)
    {
        return IdsOf(SelectRandomItemsNoRepeating(entries, amount));
    }

private:
    template <class Entry>
    static Entry Draw(const std::vector<Entry>& entries)
    {
        float total = 0;
        for (const Entry& entry : entries)
            total += entry->EffectiveWeight();

        const float roll = engine::Random::Range(0.0f, total);
        float reached = 0;
        for (const Entry& entry : entries) {
            reached += entry->EffectiveWeight();
            // Weights 1 and 3 sum to 4: a roll of 0.5 stops at the first entry, one of 2.5 at the
            // second.
            if (roll <= reached)
                return entry;
        }
        return nullptr;
    }

    // A null pick, as from an empty list, gives a default-constructed id.
    static auto IdOf(const auto& pick) { return pick ? pick->Id() : decltype(pick->Id())(); }

    static auto IdsOf(const auto& picks)
    {
        // Inside decltype the call to front() is never run, so an empty list is fine.
        std::vector<decltype(IdOf(picks.front()))> ids;
        for (const auto& pick : picks)
            ids.push_back(IdOf(pick));
        return ids;
    }
};

} // namespace game
