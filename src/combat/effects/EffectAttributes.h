#pragma once

#include "attributes/bag/IAttribute.h"

// Commands and states. One side adds a marker to a bag, and the handlers watching that bag answer it.
// A marker that is still present cannot be added again, so a command stays blocked until its handler removes it.
namespace game {

/// Commands to the held device, answered and removed at once.
class UseEffectAttribute : public AbstractAttribute {};
class AlternativeUseEffectAttribute : public AbstractAttribute {};
class RefreshEffectAttribute : public AbstractAttribute {};

/// Commands that stay for as long as their action lasts.
class ShootEffectAttribute : public AbstractAttribute {};
class ReloadEffectAttribute : public AbstractAttribute {};
class AttackEffectAttribute : public AbstractAttribute {};
class RageShotEffectAttribute : public AbstractAttribute {};

/// States of a unit or device.
class ReloadRequiredAttribute : public AbstractAttribute {};
class AimEffectAttribute : public AbstractAttribute {};
class ShineEffectAttribute : public AbstractAttribute {};
class RageEffectAttribute : public AbstractAttribute {};
class MoveEffectAttribute : public AbstractAttribute {};
class BoostEffectAttribute : public AbstractAttribute {};
class BossEffectAttribute : public AbstractAttribute {};
class MiniBossEffectAttribute : public AbstractAttribute {};

/// Removing it brings the unit back to life.
class DeathAttribute : public AbstractAttribute {};

/// The unit killed itself with its strike.
class SuicideAttribute : public AbstractAttribute {};

/// What kind of hit this is.
class RageDamageEffectAttribute : public AbstractAttribute {};
class CriticalEffectAttribute : public AbstractAttribute {};
class AxeEffectAttribute : public AbstractAttribute {};

/// The projectile skips its smooth death.
class InstantDisableEffectAttribute : public AbstractAttribute {};

/// Lightning jumps on from its first victim.
class RicochetEffectAttribute : public AbstractAttribute {};

/// Global range bonuses pass this unit by.
class StaticAttackDistanceAttribute : public AbstractAttribute {};

/// How a device is held.
class TwoHandedDeviceAttribute : public AbstractAttribute {};

class OneHandedDeviceAttribute : public AbstractAttribute {
protected:
    OneHandedDeviceAttribute() = default;
};

class LeftHandedDeviceAttribute : public OneHandedDeviceAttribute {};
class RightHandedDeviceAttribute : public OneHandedDeviceAttribute {};

} // namespace game
