/*
 * Turns the settings and transforms of colliders into shapes and tells the collider index when
 * they change. An enabled collider holds a slot there and watches its transform; moves, animation
 * and the setters of its dimensions all end in OnTransformChanged, which marks the slot. GetShape
 * builds a shape from nothing while Reshape updates a kept one, and both go through Fill to the
 * Measure of the derived class.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <cstring>

namespace engine {

REGISTER_TYPES(Collider, SphereCollider, BoxCollider, CapsuleCollider);

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field("_isTrigger", &Collider::_isTrigger)
        .Field("_material", &Collider::_material)
        .Field("_center", &Collider::_center);
}

void Collider::SetCenter(Vector3 center)
{
    _center = center;
    OnTransformChanged();
}

Ref<Rigidbody> Collider::FindRigidbody() const
{
    // A disabled collider does not watch its ancestry, so its answer is not kept.
    if (!_index)
        return GetComponentInParent<Rigidbody>();
    _body = GetComponentInParent<Rigidbody>();
    // Tells a collider that has no body from one whose body was destroyed, as both read as null
    // later.
    _hasBody = _body != nullptr;
    _bodiesSeen = Rigidbody::Made();
    return _body;
}

Shape Collider::GetShape() const
{
    const Transform& transform = *GetTransform();
    Shape shape;
    shape.axes = glm::mat3_cast(transform.Rotation());
    Fill(shape, transform);
    return shape;
}

bool Collider::Reshape(Shape& shape, std::optional<Quaternion>& turn) const
{
    // Most moves leave the turn as it was, and with it the axes; compared by their bits, as the axes keep them.
    const Transform& transform = *GetTransform();
    const Quaternion rotation = transform.Rotation();
    const bool isTurned = !turn || std::memcmp(&*turn, &rotation, sizeof(Quaternion)) != 0;
    if (isTurned) {
        shape.axes = glm::mat3_cast(rotation);
        turn = rotation;
    }
    // Fill overwrites these, so they are copied first. The center is not compared: a move without
    // a turn or a change of size returns false.
    const Vector3 halfExtents = shape.halfExtents;
    const float radius = shape.radius;
    Fill(shape, transform);
    return isTurned || std::memcmp(&halfExtents, &shape.halfExtents, sizeof(Vector3)) != 0 ||
           std::memcmp(&radius, &shape.radius, sizeof(float)) != 0;
}

void Collider::Fill(Shape& shape, const Transform& transform) const
{
    shape.center = transform.TransformPoint(_center);
    // Each Measure writes only the numbers its kind uses, so the others must be zero beforehand,
    // above all in a shape that is used again.
    shape.halfExtents = kZero;
    shape.radius = 0.0f;
    Measure(shape, glm::abs(transform.WorldScale()));
}

void Collider::OnTransformChanged()
{
    // Setters may be called while disabled, when there is no slot to mark.
    if (_index)
        _index->MarkMoved(_slot);
}

void Collider::OnEnable()
{
    _index = &GetSystem<PhysicsSystem>().Colliders();
    _slot = _index->Add(*this);
    // Changes of parent went unnoticed while disabled, so the body must be looked up again.
    _bodiesSeen = 0;
    GetTransform()->AddWatcher(this);
}

void Collider::OnDisable()
{
    GetTransform()->RemoveWatcher(this);
    // The index is nulled along with the removal, so later changes do not mark a slot that was
    // given up.
    std::exchange(_index, nullptr)->Remove(_slot);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Field("_radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    OnTransformChanged();
}

void SphereCollider::Measure(Shape& shape, Vector3 scale) const
{
    // A radius of 0.5 under a scale of (1, 2, 3) gives 1.5.
    shape.radius = _radius * std::max({scale.x, scale.y, scale.z});
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Field("_size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vector3 size)
{
    _size = size;
    OnTransformChanged();
}

void BoxCollider::Measure(Shape& shape, Vector3 scale) const
{
    // A negative size counts as its positive, so the half extents are not negative.
    shape.halfExtents = glm::abs(_size) * scale * 0.5f;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Field("_radius", &CapsuleCollider::_radius)
        .Field("_height", &CapsuleCollider::_height)
        .Field("_axis", &CapsuleCollider::_axis);
}

void CapsuleCollider::SetDimensions(float radius, float height)
{
    _radius = radius;
    _height = height;
    OnTransformChanged();
}

void CapsuleCollider::Measure(Shape& shape, Vector3 scale) const
{
    // The two axes across the rod, in turn after its own.
    constexpr int kAcross[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const int axis = static_cast<int>(_axis);
    // The rod's thickness follows the larger scale across it: z or x for an upright one.
    shape.radius = _radius * std::max(scale[kAcross[axis][0]], scale[kAcross[axis][1]]);
    // The round ends are taken off the half height, so the radius must be set first. Height 2 and
    // radius 0.5 leave 0.5; a height below the diameter leaves 0, which is a ball.
    shape.halfExtents[axis] = std::max(_height * scale[axis] * 0.5f - shape.radius, 0.0f);
}

} // namespace engine
