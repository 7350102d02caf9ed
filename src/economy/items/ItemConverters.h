#pragma once

#include "economy/items/Item.h"
#include "economy/items/ItemData.h"
#include "frame/converters/Converter.h"

namespace game {

class CasesManager;
class ItemsManager;

/// Shows a reward, a price or any bag with an id as a stack. All but real stacks share one result, which the next
/// conversion overwrites.
class ItemConverter : public Converter<IData, Item> {
public:
    Ref<IData> Convert(Ref<IData> source) override;

private:
    std::shared_ptr<Item> _cachedItem = Make<Item>();
};

/// Finds the data of the item that a stack, reward or price names. For a case reward it finds the case's data.
class StaticDataConverter : public Converter<IData, ItemData> {
public:
    void Construct(ItemsManager& itemsManager, CasesManager& casesManager);

    Ref<IData> Convert(Ref<IData> source) override;

private:
    ItemsManager* _itemsManager = nullptr;
    CasesManager* _casesManager = nullptr;
};

} // namespace game
