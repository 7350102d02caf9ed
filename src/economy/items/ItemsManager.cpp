/*
 * Indexes the configured item data by id at construction, so that GetItemData is a plain map
 * search.
 */
#include "economy/items/ItemsManager.h"

#include "attributes/values/ValueAttributes.h"
#include "frame/startup/Installer.h"

namespace game {

class ItemsManagerInstaller : public ConfiguredInstaller<ItemsManager, ItemsConfig, "_itemsConfig"> {};

REGISTER_TYPES(ItemsManager, ItemsManagerInstaller);

void ItemsManager::Construct(std::shared_ptr<ItemsConfig> itemsConfig)
{
    _itemsConfig = std::move(itemsConfig);
    for (const Ref<ItemData> data : _itemsConfig->ItemsDatas()) {
        // Data without an IdAttribute is left out of the index. A second item with the same id
        // stops construction with an error instead of replacing the first.
        const Ref<IdAttribute> id = data->GetAttribute<StaticsTag, IdAttribute>();
        if (id && !_itemsDatas.emplace(id->Value(), data).second)
            throw Error("Two items have the id \"{}\"", id->Value());
    }
}

Ref<ItemData> ItemsManager::GetItemData(std::string_view id) const
{
    const auto found = _itemsDatas.find(id);
    return id.empty() || found == _itemsDatas.end() ? nullptr : found->second;
}

} // namespace game
