#pragma once

#include "attributes/bag/IAttributable.h"
#include "engine/Core.h"

namespace engine {
class Collider;
class Renderer;
} // namespace engine

namespace game {

class IDamageReceiver;

/// Something that can be aimed at.
class ICombatTarget : public virtual Object {
public:
    virtual Ref<IAttributable> GetAttributable() const = 0;
    /// Distances are measured to this.
    virtual Ref<Transform> TargetTransform() const = 0;
    /// Shots are aimed at this.
    virtual Vector3 CenterPosition() const = 0;
    virtual float Radius() const = 0;
    /// Higher is preferred; the standard queries pass a negative one by.
    virtual int Priority() const = 0;

    Vector3 Position() const { return TargetTransform()->Position(); }
};

/// The targetable body of a unit.
class CombatTarget : public Component, public ICombatTarget {
public:
    static void Describe(TypeBuilder<CombatTarget>& type);

    Ref<IAttributable> GetAttributable() const override { return _attributable; }
    Ref<Transform> TargetTransform() const override { return _transform; }
    Vector3 CenterPosition() const override { return _center->Position(); }
    float Radius() const override { return _radius; }
    int Priority() const override { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Ref<Renderer> GetRenderer() const { return _renderer; }
    Ref<IDamageReceiver> GetDamageReceiver() const { return _damageReceiver; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> EnableColliderNextFrame();

    Ref<IAttributable> _attributable;
    Ref<Transform> _transform;
    Ref<Transform> _center;
    int _priority = 0;
    float _radius = 0;
    Ref<IDamageReceiver> _damageReceiver;
    Ref<Collider> _collider;
    Ref<Renderer> _renderer;
};

} // namespace game
