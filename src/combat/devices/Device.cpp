/*
 * Shows a device while it is held and hides it otherwise; the flashlight also mirrors its light as
 * a marker on its own bag and its owner's.
 */
#include "combat/devices/Device.h"

#include "combat/effects/EffectAttributes.h"

namespace game {

REGISTER_TYPES(Device, UsableDevice, MapDevice, FlashlightDevice, DeviceAttribute);

void UsableDevice::Activate(Ref<IAttributable> owner)
{
    // Set before the object wakes, so code that runs on enabling can already ask for the owner.
    _ownerAttributable = owner;
    GetGameObject()->SetActive(true);
}

void UsableDevice::Deactivate()
{
    _ownerAttributable = nullptr;
    GetGameObject()->SetActive(false);
}

void FlashlightDevice::Use()
{
    if (ContainAttribute<EffectsTag, ShineEffectAttribute>()) {
        RemoveAttribute<EffectsTag, ShineEffectAttribute>();
        RemoveFromOwner<ShineEffectAttribute>();
    } else {
        AddAttribute<EffectsTag, ShineEffectAttribute>();
        _ownerAttributable->AddAttribute<EffectsTag, ShineEffectAttribute>();
    }
}

void FlashlightDevice::Deactivate()
{
    // Must precede the base call, which clears the owner and would leave the unit shining.
    RemoveFromOwner<ShineEffectAttribute>();
    RemoveAttribute<EffectsTag, ShineEffectAttribute>();
    UsableDevice::Deactivate();
}

} // namespace game
