#pragma once

#include "engine/Core.h"

namespace game {

class CombatTargetAttribute;
class RotationSpeedAttribute;
class Unit;

/// Turns a turret toward its target, with a speed that builds up and dies down. In a rage it may face the screen.
class TurretRotator : public Component {
public:
    static void Describe(TypeBuilder<TurretRotator>& type);

    void SetCanRotate(bool canRotate) { _canRotate = canRotate; }

protected:
    virtual void Rotate();

    /// Nothing while the unit has nowhere to turn, or may not.
    std::optional<Vector3> WantedDirection() const;
    bool IsRaging() const;
    /// Degrees per second.
    float FullSpeed() const;

private:
    void Awake() override;
    void Update() override { Rotate(); }

    Ref<Unit> _turret;
    Ref<Transform> _transform;
    Ref<Transform> _lookTransform;
    bool _canLookDown = false;
    bool _canLookUp = true;
    bool _rotateRageToPlayer = true;
    float _rageSpeedMultiplier = 1.25f;
    float _rotationAccelerationTime = 0.4f;
    float _rotationDecelerationTime = 0.2f;

    Ref<CombatTargetAttribute> _combatTargetAttribute;
    Ref<RotationSpeedAttribute> _rotationSpeedAttribute;
    bool _canRotate = true;
    float _currentRotationSpeed = 0;
    bool _rageRotationToScreen = false;
};

/// Also tilts a hero's body, by an angle that depends on which side the target is.
class HeroRatator : public TurretRotator {
public:
    static void Describe(TypeBuilder<HeroRatator>& type);

    /// The tilt for a yaw of -180 to 180 degrees.
    Quaternion GetOffsetRotation(float yaw) const;

private:
    void Rotate() override;

    Ref<Transform> _offsetTransform;
    float _maxZ = 30;
    float _minZ = -30;
    float _maxX = 30;
    float _minX = -30;
};

} // namespace game
