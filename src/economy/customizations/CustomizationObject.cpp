/*
 * Keeps the view of one cosmetic slot in step with the choice held by the manager. Enabling with
 * an option other than the shown one, or a change of this slot, leads to Display, which looks up
 * the option, loads its template and puts it in place of the old view. Loads can overlap, so
 * _shownOption holds the newest option and a finished load is checked against it.
 */
#include "economy/customizations/CustomizationObject.h"

#include "attributes/values/ContractAttributes.h"
#include "economy/customizations/CustomizationsManager.h"
#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(CustomizationObject);

void CustomizationObject::Describe(TypeBuilder<CustomizationObject>& type)
{
    type.Field("_customizationViewContainer", &CustomizationObject::_customizationViewContainer)
        .Field("_customizationDataId", &CustomizationObject::_customizationDataId);
}

void CustomizationObject::Construct(CustomizationsManager& customizationsManager, AssetsManager& assetsManager)
{
    _customizationsManager = &customizationsManager;
    _assetsManager = &assetsManager;
}

void CustomizationObject::OnEnable()
{
    _customizationsManager->OnCustomizationOptionChanged.Subscribe(this, &CustomizationObject::OnOptionChanged);
    // A pooled preview comes back with the choice still standing in it.
    if (_customizationsManager->GetCustomizationOptionData(_customizationDataId) != _shownOption)
        Display().Forget();
}

void CustomizationObject::OnDisable()
{
    if (_customizationsManager)
        _customizationsManager->OnCustomizationOptionChanged.UnsubscribeAll(this);
}

// The event is raised for every slot, so others are filtered out here. The option id goes unused
// because Display asks the manager again.
void CustomizationObject::OnOptionChanged(const std::string& customizationId, const std::string&)
{
    if (customizationId == _customizationDataId)
        Display().Forget();
}

Async<> CustomizationObject::Display()
{
    const Ref<CustomizationOptionData> option =
        _customizationsManager->GetCustomizationOptionData(_customizationDataId);
    if (!option)
        co_return;

    // Set before the wait, so enabling again during the load finds the same option and starts no
    // second one.
    _shownOption = option;
    if (_customizationViewContract)
        _assetsManager->RevokeAsset(_customizationViewContract);
    _customizationViewContract = option->GetValueOr<StaticsTag, ObjectificationAttribute>();
    if (!_customizationViewContract)
        co_return;

    // The field is emptied at once, so an overlapping call cannot destroy the same view twice.
    Destroy(std::exchange(_customizationViewObject, nullptr));
    const Ref<GameObject> view =
        co_await _assetsManager->GetAsset<GameObject>(_customizationViewContract, _customizationViewContainer);
    // The choice may have changed again while the template was loading, or been made twice.
    Destroy(option == _shownOption ? std::exchange(_customizationViewObject, view) : view);
}

} // namespace game
