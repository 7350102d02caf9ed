#pragma once

#include "attributes/bag/IAttributable.h"
#include "motion/ai/State.h"

namespace game {

class CombatTargetAttribute;
class Device;
class DeviceAttribute;
class ICombatTarget;
class MovePositionAttribute;
class RotationSpeedAttribute;

/// A state that acts through a unit's attributes. The unit must carry those that the subclass uses.
class UnitState : public BaseState {
protected:
    UnitState(Ref<IAttributable> attributable, Ref<Transform> transform);

    Ref<ICombatTarget> Target() const;
    Ref<Device> HeldDevice() const;

    Vector3 MovePosition() const;
    void WalkTo(Vector3 point);
    void Stand() { WalkTo(_transform->Position()); }
    bool IsWithin(float distance, Vector3 point) const { return Distance(_transform->Position(), point) <= distance; }

    /// The share of a turn that this frame makes.
    float TurnStep() const;
    void TurnToward(Vector3 point);

    template <class Effect>
    void Command()
    {
        _attributable->AddAttribute<EffectsTag, Effect>();
    }

    Ref<IAttributable> _attributable;
    Ref<Transform> _transform;

private:
    Ref<CombatTargetAttribute> _combatTargetAttribute;
    Ref<DeviceAttribute> _deviceAttribute;
    Ref<MovePositionAttribute> _movePositionAttribute;
    Ref<RotationSpeedAttribute> _rotationSpeedAttribute;
};

} // namespace game
