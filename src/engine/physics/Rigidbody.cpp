/*
 * Holds the state that the game sets on a body and enters the body in the physics system while it
 * is enabled. Velocities and the angular impulse wait in fields until the simulation reads them,
 * and a kinematic body refuses them. The body's shape is not stored: Colliders gathers it anew at
 * each call, and GetBounds builds on that.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

REGISTER_TYPES(Rigidbody);

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type)
{
    type.Field("_mass", &Rigidbody::_mass)
        .Field("_drag", &Rigidbody::_drag)
        .Field("_angularDrag", &Rigidbody::_angularDrag)
        .Field("_useGravity", &Rigidbody::_useGravity)
        .Field("_freezeRotation", &Rigidbody::_freezeRotation)
        .Field("_isKinematic", &Rigidbody::_isKinematic)
        .Field("_collidesWith", &Rigidbody::_collidesWith);
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    _isKinematic = isKinematic;
    if (isKinematic)
        Halt();
}

void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (!_isKinematic)
        _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity)
{
    if (!_isKinematic)
        _angularVelocity = velocity;
}

void Rigidbody::AddAngularImpulse(Vector3 impulse)
{
    if (!_isKinematic)
        _angularImpulse += impulse;
}

std::vector<Ref<Collider>> Rigidbody::Colliders() const
{
    std::vector<Ref<Collider>> colliders = GetComponentsInChildren<Collider>();
    std::erase_if(colliders, [this](const Ref<Collider>& collider) {
        // A collider further down may belong to another body nested below this one, and then it is
        // not part of this shape.
        return !collider->IsActiveAndEnabled() || collider->AttachedRigidbody() != this;
    });
    return colliders;
}

Bounds Rigidbody::GetBounds() const
{
    const std::vector<Ref<Collider>> colliders = Colliders();
    // Without colliders the bounds are a point at the object's position, so front() below has an
    // element to take.
    if (colliders.empty())
        return {GetTransform()->Position(), kZero};

    Bounds bounds = colliders.front()->GetBounds();
    for (const Ref<Collider>& collider : colliders)
        bounds.Encapsulate(collider->GetBounds());
    return bounds;
}

void Rigidbody::OnEnable()
{
    GetSystem<PhysicsSystem>().Add(*this);
}

void Rigidbody::OnDisable()
{
    GetSystem<PhysicsSystem>().Remove(*this);
    Halt();
}

void Rigidbody::Halt()
{
    // Writes the fields directly, since the setters would refuse once the body is kinematic.
    _velocity = _angularVelocity = _angularImpulse = kZero;
}

} // namespace engine
