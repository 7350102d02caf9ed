/*
 * Declares a component bound to one slot by its customization id. It listens to the manager while
 * enabled and owns the view it has loaded into its container.
 */
#pragma once

#include "engine/Core.h"

namespace game {

class AssetsManager;
class CustomizationOptionData;
class CustomizationsManager;
class IAssetsContract;

/// Shows the template of the option chosen for a cosmetic slot.
class CustomizationObject : public Component {
public:
    static void Describe(TypeBuilder<CustomizationObject>& type);
    void Construct(CustomizationsManager& customizationsManager, AssetsManager& assetsManager);

    const std::string& CustomizationDataId() const { return _customizationDataId; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOptionChanged(const std::string& customizationId, const std::string& optionId);
    Async<> Display();

    Ref<Transform> _customizationViewContainer;
    std::string _customizationDataId;
    Ref<CustomizationsManager> _customizationsManager;
    AssetsManager* _assetsManager = nullptr;
    // The option last asked for, which may still be loading; the view can lag behind it.
    Ref<CustomizationOptionData> _shownOption;
    // Kept so that the next change can revoke the asset.
    std::shared_ptr<IAssetsContract> _customizationViewContract;
    Ref<GameObject> _customizationViewObject;
};

} // namespace game
