#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

class MagazineCapacityAttribute;
class ReloadTimeAttribute;

/// Raises a weapon from the hip while its unit aims.
class AimAttributeHandler : public AttributeHandlerOf<EffectsTag, AimEffectAttribute> {
public:
    static void Describe(TypeBuilder<AimAttributeHandler>& type);

private:
    void HandleAdded() override { _weaponTransform->SetPosition(_aimShootingPosition); }
    void HandleRemoved() override { _weaponTransform->SetPosition(_hipShootingPosition); }

    Ref<Transform> _weaponTransform;
    Vector3 _hipShootingPosition; // in the world, like the next
    Vector3 _aimShootingPosition;
};

/// Shows a flashlight's beam while it is switched on.
class FlashlightShineAttributeHandler : public AttributeHandlerOf<EffectsTag, ShineEffectAttribute> {
public:
    static void Describe(TypeBuilder<FlashlightShineAttributeHandler>& type);

private:
    void HandleAdded() override { _lightObject->SetActive(true); }
    void HandleRemoved() override { _lightObject->SetActive(false); }

    Ref<GameObject> _lightObject;
};

/// Times a reload and refills the magazine. Disabling it finishes the reload at once.
class ReloadAttributeHandler : public AttributeHandlerOf<EffectsTag, ReloadEffectAttribute> {
private:
    void Awake() override;
    void OnDisable() override;
    void HandleAdded() override { Reload().Forget(); }
    Async<> Reload();
    void FinishReload();

    Ref<MagazineCapacityAttribute> _magazineCapacityAttribute; // a blade has none
    Ref<ReloadTimeAttribute> _reloadTimeAttribute;
};

} // namespace game
