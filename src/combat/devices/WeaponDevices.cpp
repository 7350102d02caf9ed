/*
 * Drives weapons through markers set on the device and its owner. `Use` starts a shot or swing
 * and, once the weapon is spent, leaves a reload request; `Refresh` turns that request into a
 * running reload. Each `Deactivate` clears the owner's markers before the base call, which forgets
 * the owner.
 */
#include "combat/devices/WeaponDevices.h"

#include "attributes/values/Characteristics.h"
#include "combat/shooting/Firing.h"

namespace game {

REGISTER_TYPES(WeaponDevice, RangedWeaponDevice, MeleeWeaponDevice);

void WeaponDevice::Refresh()
{
    // The request is withdrawn before the reload starts, so handlers answering the reload do not
    // find it still open.
    RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
    AddAttribute<EffectsTag, ReloadEffectAttribute>();
    _ownerAttributable->AddAttribute<EffectsTag, ReloadEffectAttribute>();
}

void RangedWeaponDevice::Describe(TypeBuilder<RangedWeaponDevice>& type)
{
    type.Field("_magazineCapacityAttribute", &RangedWeaponDevice::_magazineCapacityAttribute);
}

void RangedWeaponDevice::OnEnable()
{
    // A magazine that was supplied, or found on an earlier enabling, is kept.
    if (!_magazineCapacityAttribute)
        _magazineCapacityAttribute = Share(GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>());
}

void RangedWeaponDevice::Use()
{
    if (_magazineCapacityAttribute->Value() == 0 || IsBusy(*this))
        return;

    // The shoot handler spends the round before this returns.
    AddAttribute<EffectsTag, ShootEffectAttribute>();
    _ownerAttributable->AddAttribute<EffectsTag, ShootEffectAttribute>();
    // Read a second time on purpose: with one round left the check above saw 1 and this one sees
    // 0, so the last shot itself asks for the reload.
    if (_magazineCapacityAttribute->Value() == 0)
        AddAttribute<EffectsTag, ReloadRequiredAttribute>();
}

void RangedWeaponDevice::Deactivate()
{
    RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
    RemoveFromOwner<ShootEffectAttribute>();
    RemoveFromOwner<ReloadEffectAttribute>();
    UsableDevice::Deactivate();
}

void MeleeWeaponDevice::Use()
{
    // Either marker blocks a new swing, so the pause lasts until both the attack and the reload
    // are over.
    if (ContainAttribute<EffectsTag, AttackEffectAttribute>() || ContainAttribute<EffectsTag, ReloadEffectAttribute>())
        return;

    _ownerAttributable->AddAttribute<EffectsTag, AttackEffectAttribute>();
    AddAttribute<EffectsTag, AttackEffectAttribute>();
    AddAttribute<EffectsTag, ReloadRequiredAttribute>();
}

void MeleeWeaponDevice::Deactivate()
{
    RemoveAttribute<EffectsTag, ReloadRequiredAttribute>();
    RemoveFromOwner<AttackEffectAttribute>();
    UsableDevice::Deactivate();
}

} // namespace game
