#pragma once

#include "economy/customizations/CustomizationData.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;

/// Keeps and saves the option chosen for each cosmetic slot.
class CustomizationsManager : public IInitializable {
public:
    void Construct(std::shared_ptr<CustomizationsConfig> customizationsConfig, DatabaseManager& databaseManager);
    void Initialize() override;

    Ref<CustomizationData> GetCustomizationData(const std::string& customizationDataId) const;
    /// Null when nothing is chosen, or when the slot has no such option.
    Ref<CustomizationOptionData> GetCustomizationOptionData(const std::string& customizationDataId) const;
    void SetCustomizationOption(const std::string& customizationDataId, const std::string& customizationOptionDataId);

    /// Raised with the ids of the slot and of its new option.
    Event<const std::string&, const std::string&> OnCustomizationOptionChanged;

private:
    void Save();

    std::shared_ptr<CustomizationsConfig> _customizationsConfig;
    DatabaseManager* _databaseManager = nullptr;
    OrderedMap<std::string, Ref<CustomizationData>> _customizationsData;
    CustomizationsConfig::Choices _customizationsOptions;
};

} // namespace game
