/*
 * Holds two maps keyed by slot id: the slots' data and the ids of their chosen options. Construct
 * indexes the slots, Initialize then takes the choices from the save or the config, and later
 * changes go through SetCustomizationOption, which announces and saves them. Options are looked up
 * from their ids at each query.
 */
#include "economy/customizations/CustomizationsManager.h"

#include "attributes/bag/AttributableIds.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

namespace game {

class CustomizationsManagerInstaller
    : public ConfiguredInstaller<CustomizationsManager, CustomizationsConfig, "_customizationsConfig"> {};

REGISTER_TYPES(CustomizationsManager, CustomizationsManagerInstaller);

void CustomizationsManager::Construct(std::shared_ptr<CustomizationsConfig> customizationsConfig,
                                      DatabaseManager& databaseManager)
{
    _customizationsConfig = std::move(customizationsConfig);
    _databaseManager = &databaseManager;
    // Null entries and those without an id are left out. A repeated id throws, since choices are
    // kept by id and could not tell the two slots apart.
    for (const auto& data : _customizationsConfig->CustomizationsData()) {
        if (data && !IdOf(*data).empty() && !_customizationsData.try_emplace(IdOf(*data), data).second)
            throw Error("Two customizations have the id \"{}\"", IdOf(*data));
    }
}

void CustomizationsManager::Initialize()
{
    const auto saved =
        _databaseManager->Load<CustomizationsConfig::Choices>(_customizationsConfig->CustomizationDatabaseKey());
    // A save replaces the initial choices as a whole and is not merged with them, so a slot
    // missing from it has no choice.
    _customizationsOptions = saved.value_or(_customizationsConfig->CustomizationsInitOptions());
    if (!saved)
        Save();
}

Ref<CustomizationData> CustomizationsManager::GetCustomizationData(const std::string& customizationDataId) const
{
    return _customizationsData.GetOr(customizationDataId);
}

Ref<CustomizationOptionData>
CustomizationsManager::GetCustomizationOptionData(const std::string& customizationDataId) const
{
    const Ref<CustomizationData> data = GetCustomizationData(customizationDataId);
    const std::string chosen = _customizationsOptions.GetOr(customizationDataId);
    if (!data || chosen.empty())
        return nullptr;
    // SetCustomizationOption stores ids unchecked; one that the slot does not list comes out as
    // null here.
    return FirstOrDefaultById(data->GetAttributes<StaticsTag, CustomizationOptionData>(), chosen);
}

void CustomizationsManager::SetCustomizationOption(const std::string& customizationDataId,
                                                   const std::string& customizationOptionDataId)
{
    // Stored before the event, because a listener such as CustomizationObject reads the new choice
    // back from the manager.
    _customizationsOptions[customizationDataId] = customizationOptionDataId;
    OnCustomizationOptionChanged.Raise(customizationDataId, customizationOptionDataId);
    Save();
}

void CustomizationsManager::Save()
{
    _databaseManager->SaveByQueue(_customizationsConfig->CustomizationDatabaseKey(), _customizationsOptions);
}

} // namespace game
