/*
 * Declares a component whose spin is a single flag, switched by its public methods, by each
 * enabling and by the projectile's death.
 */
#pragma once

#include "attributes/bag/Tag.h"
#include "engine/Core.h"

namespace game {

class IAttribute;
class Projectile;

/// Spins a projectile's model about its own axes.
class ProjectileSelfRotator : public Component {
public:
    static void Describe(TypeBuilder<ProjectileSelfRotator>& type);

    void StartRotation() { _isRotating = true; }
    void StopRotation() { _isRotating = false; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnAttributeAddedHandler(Tag tag, const IAttribute& attribute);

    Ref<Projectile> _projectile;
    Vector3 _rotation; // degrees per second
    // When false, the spin goes on after death until the component is disabled.
    bool _disableOnDeath = false;
    bool _isRotating = false;
    // Local rotation, read in Awake and restored at each OnEnable.
    Quaternion _initialRotation;
};

} // namespace game
