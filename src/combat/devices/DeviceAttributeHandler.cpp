/*
 * Keeps at most one device active for a unit, following its device attribute for as long as the
 * handler is enabled.
 */
#include "combat/devices/DeviceAttributeHandler.h"

#include "combat/devices/Device.h"

namespace game {

REGISTER_TYPES(DeviceAttributeHandler);

void DeviceAttributeHandler::Awake()
{
    _deviceAttribute = _attributable->GetAttribute<VariablesTag, DeviceAttribute>();
}

void DeviceAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    _deviceAttribute->OnValueChanged.Subscribe(this, &DeviceAttributeHandler::Hold);
    // The attribute may have been filled before the subscription, so its present value is applied
    // by hand.
    Hold(_deviceAttribute->Value());
}

void DeviceAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_deviceAttribute)
        _deviceAttribute->OnValueChanged.Unsubscribe(this, &DeviceAttributeHandler::Hold);
    // Also empties `_activeDevice`, so enabling the handler again activates the same device
    // afresh.
    Hold(nullptr);
}

void DeviceAttributeHandler::Hold(Ref<Device> device)
{
    if (device == _activeDevice)
        return;

    // The old device goes first; its clean-up of the owner's markers could otherwise wipe out
    // those of the new one.
    if (_activeDevice)
        _activeDevice->Deactivate();
    _activeDevice = device;
    if (device)
        device->Activate(_attributable);
}

} // namespace game
