#pragma once

#include "combat/devices/Device.h"

namespace game {

class MagazineCapacityAttribute;

/// A device that asks for a reload when it is spent, and starts one when it is refreshed.
class WeaponDevice : public UsableDevice {
public:
    void Refresh() override;
};

/// A gun: each use fires one round of its magazine.
class RangedWeaponDevice : public WeaponDevice {
public:
    static void Describe(TypeBuilder<RangedWeaponDevice>& type);

    void Use() override;
    void Deactivate() override;

private:
    void OnEnable() override;

    std::shared_ptr<MagazineCapacityAttribute> _magazineCapacityAttribute; // its own bag's when none is given
};

/// A blade: every swing asks for a reload, whose time is the pause between swings.
class MeleeWeaponDevice : public WeaponDevice {
public:
    void Use() override;
    void Deactivate() override;
};

} // namespace game
