#pragma once

#include "combat/devices/Device.h"
#include "frame/utilities/StopWatch.h"

namespace game {

class CombatTargetAttribute;
class ReloadTimeAttribute;

/// A skill held beside the owner's weapon. It is thrown once during each reload of that weapon.
class GrenadeDevice : public UsableDevice {
public:
    void Activate(Ref<IAttributable> owner) override;
    void Deactivate() override;

private:
    void WatchWeapon(Ref<Device> weapon);
    void HandleOwnerAttributeAdding(Tag tag, const IAttribute& attribute);
    void HandleOwnerAttributeRemoved(Tag tag, const IAttribute& attribute);
    Async<> ThrowAtFirstTarget(CancellationToken token);

    Ref<DeviceAttribute> _ownerActiveDevice;
    Ref<Device> _watchedWeapon;
    Ref<CombatTargetAttribute> _combatTargetAttribute;
    CancellationSource _cancellationSource;
};

/// A skill that is thrown once per reload time, while its owner has a target.
class MolotovDevice : public UsableDevice {
public:
    void Activate(Ref<IAttributable> owner) override;
    void Deactivate() override;

private:
    void Update() override;

    Ref<CombatTargetAttribute> _combatTargetAttribute;
    Ref<ReloadTimeAttribute> _reloadDelayAttribute;
    StopWatch _stopWatch;
};

} // namespace game
