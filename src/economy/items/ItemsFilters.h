#pragma once

#include "economy/items/IItemsContainer.h"

namespace game {

/// Decides which stacks, and how much of them, a provider gives or a receiver takes.
class IItemsFilter : public virtual Object {
public:
    virtual ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const = 0;
    virtual ItemList Select(const ItemList& items) const = 0;
};

/// Lets everything through.
class EmptyItemsFilter : public IItemsFilter {
public:
    ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
    ItemList Select(const ItemList& items) const override { return items; }
};

/// Lets one kind of item through.
class ByIdItemsFilter : public IItemsFilter {
public:
    static void Describe(TypeBuilder<ByIdItemsFilter>& type);

    ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
    ItemList Select(const ItemList& items) const override;

protected:
    std::string _itemId;
};

/// Lets one kind of item through until a container holds its fill of it.
class ByAmountItemsFilter : public ByIdItemsFilter {
public:
    static void Describe(TypeBuilder<ByAmountItemsFilter>& type);

    ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
    ItemList Select(const ItemList& items) const override;

private:
    Ref<IItemsContainer> _itemsContainer;
    int _itemMaxAmount = 0;
};

/// Lets through what any of its filters does. The first to report an id decides its amount.
class ComplexItemsFilter : public IItemsFilter {
public:
    static void Describe(TypeBuilder<ComplexItemsFilter>& type);

    ItemList Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const override;
    ItemList Select(const ItemList& items) const override;

private:
    ItemList Merge(const auto&... input) const;

    std::vector<std::shared_ptr<IItemsFilter>> _itemsFilters;
};

} // namespace game
