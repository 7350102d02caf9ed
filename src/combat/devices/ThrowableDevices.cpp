/*
 * Throws skills without a command from the player's side of the code: both devices add the use
 * marker to their own bag once the owner has a combat target. The grenade is driven by events,
 * following the reload marker on whichever weapon the owner holds, while the molotov counts time
 * in `Update`. Both look up the owner's attributes in `Activate`, so they do nothing before it.
 */
#include "combat/devices/ThrowableDevices.h"

#include "attributes/values/Characteristics.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"

namespace game {

REGISTER_TYPES(GrenadeDevice, MolotovDevice);

void GrenadeDevice::Activate(Ref<IAttributable> owner)
{
    UsableDevice::Activate(owner);
    _combatTargetAttribute = owner->GetAttribute<VariablesTag, CombatTargetAttribute>();
    _ownerActiveDevice = owner->GetAttribute<VariablesTag, DeviceAttribute>();
    _ownerActiveDevice->OnValueChanged.Subscribe(this, &GrenadeDevice::WatchWeapon);
    // Later changes arrive through the event; the weapon already in hand has to be picked up here.
    WatchWeapon(_ownerActiveDevice->Value());
}

void GrenadeDevice::Deactivate()
{
    if (_ownerActiveDevice)
        _ownerActiveDevice->OnValueChanged.Unsubscribe(this, &GrenadeDevice::WatchWeapon);
    WatchWeapon(nullptr);
    // A throw still waiting for a target would otherwise go off after the device was put away.
    _cancellationSource.Cancel();
    UsableDevice::Deactivate();
}

// Moves both handlers from the old weapon to the new one; null just lets go. Without the first
// half, a weapon no longer in hand could still set off throws.
void GrenadeDevice::WatchWeapon(Ref<Device> weapon)
{
    if (_watchedWeapon) {
        _watchedWeapon->OnAttributeAdded.Unsubscribe(this, &GrenadeDevice::HandleOwnerAttributeAdding);
        _watchedWeapon->OnAttributeRemoved.Unsubscribe(this, &GrenadeDevice::HandleOwnerAttributeRemoved);
    }
    _watchedWeapon = weapon;
    if (weapon) {
        weapon->OnAttributeAdded.Subscribe(this, &GrenadeDevice::HandleOwnerAttributeAdding);
        weapon->OnAttributeRemoved.Subscribe(this, &GrenadeDevice::HandleOwnerAttributeRemoved);
    }
}

void GrenadeDevice::HandleOwnerAttributeAdding(Tag tag, const IAttribute& attribute)
{
    // The token ties the throw to this reload. Nobody awaits the task, so the weapon's event is
    // not held up by the search for a target.
    if (IsAttribute<EffectsTag, ReloadEffectAttribute>(tag, attribute))
        ThrowAtFirstTarget(_cancellationSource.Restart()).Forget();
}

void GrenadeDevice::HandleOwnerAttributeRemoved(Tag tag, const IAttribute& attribute)
{
    // A reload that ends before a target turns up forfeits its throw.
    if (IsAttribute<EffectsTag, ReloadEffectAttribute>(tag, attribute))
        _cancellationSource.Cancel();
}

Async<> GrenadeDevice::ThrowAtFirstTarget(CancellationToken token)
{
    while (!_combatTargetAttribute->Value())
        co_await NextFrame(token);
    AddAttribute<EffectsTag, UseEffectAttribute>();
}

void MolotovDevice::Activate(Ref<IAttributable> owner)
{
    UsableDevice::Activate(owner);
    _reloadDelayAttribute = GetAttribute<CharacteristicsTag, ReloadTimeAttribute>();
    _combatTargetAttribute = owner->GetAttribute<VariablesTag, CombatTargetAttribute>();
}

void MolotovDevice::Deactivate()
{
    // A null target attribute is what keeps `Update` idle.
    _combatTargetAttribute = nullptr;
    UsableDevice::Deactivate();
}

void MolotovDevice::Update()
{
    if (!_combatTargetAttribute)
        return;

    // Time runs on without a target. With a reload time of 3 and 5 seconds of waiting, the throw
    // comes on the first frame that has a target, and only then does the count restart.
    _stopWatch.Tick(Time::DeltaTime());
    if (_combatTargetAttribute->Value() && _stopWatch.Check(_reloadDelayAttribute->Value())) {
        AddAttribute<EffectsTag, UseEffectAttribute>();
        _stopWatch.Reset();
    }
}

} // namespace game
