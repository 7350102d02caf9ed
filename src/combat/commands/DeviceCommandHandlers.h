/*
 * Turns a command effect put on a unit into one call on the device it holds. Command and device
 * method are template arguments, so a concrete handler is just a pairing of the two.
 */
#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/devices/Device.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

/// Passes a command given to a unit on to the device in its hands.
template <class Command, void (Device::*kOperation)()>
class DeviceCommandHandler : public AttributeHandlerOf<EffectsTag, Command> {
private:
    void Awake() override
    {
        _deviceAttribute = this->_attributable->template GetAttribute<VariablesTag, DeviceAttribute>();
    }

    void HandleAdded() override
    {
        // Read at each command, since the unit may have changed devices or hold none.
        if (const Ref<Device> device = _deviceAttribute->Value())
            std::invoke(kOperation, *device);
        else
            Log::Error("Device does not exist!");
        // Runs without a device too, so that a command that could not be carried out does not
        // linger.
        this->RemoveWatched();
    }

    Ref<DeviceAttribute> _deviceAttribute;
};

class UseAttributeHandler : public DeviceCommandHandler<UseEffectAttribute, &Device::Use> {};
class RefreshAttributeHandler : public DeviceCommandHandler<RefreshEffectAttribute, &Device::Refresh> {};
class ExtraUseAttributeHandler : public DeviceCommandHandler<AlternativeUseEffectAttribute, &Device::AlternativeUse> {};

} // namespace game
