#pragma once

#include "attributes/handlers/AttributeHandler.h"

namespace game {

class Device;
class DeviceAttribute;

/// Activates the device that its unit takes in hand, and deactivates the one that it puts away.
class DeviceAttributeHandler : public AttributeHandler {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hold(Ref<Device> device);

    Ref<DeviceAttribute> _deviceAttribute;
    Ref<Device> _activeDevice;
};

} // namespace game
