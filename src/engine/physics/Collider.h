#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace engine {

class ColliderIndex;
class PhysicsMaterial;

/// A volume that queries find and bodies bump into, or, as a trigger, one that reports who is inside.
class Collider : public Component, public IAnimatable, private TransformWatcher {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    const std::shared_ptr<PhysicsMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { _material = std::move(material); }
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    /// The body on this object or the nearest above it, if any.
    Ref<Rigidbody> AttachedRigidbody() const
    {
        const bool isKnown = _index && _bodiesSeen == Rigidbody::Made() && (!_hasBody || _body);
        return isKnown ? _body : FindRigidbody();
    }

    Shape GetShape() const;
    /// Writes the shape over one kept elsewhere, whose axes were made from `turn` if it has one: they are made again
    /// only for another turn, which `turn` then takes. False when the shape's reach stays as it was.
    bool Reshape(Shape& shape, std::optional<Quaternion>& turn) const;
    Bounds GetBounds() const { return GetShape().GetBounds(); }
    Vector3 ClosestPoint(Vector3 point) const { return GetShape().ClosestPoint(point); }

protected:
    void OnTransformChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimated() override { OnTransformChanged(); }
    void OnAncestryChanged() override { _bodiesSeen = 0; }
    Ref<Rigidbody> FindRigidbody() const;
    /// Writes all of the shape but its axes.
    void Fill(Shape& shape, const Transform& transform) const;

    /// Sets the half extents and radius for a scale that has no negative part.
    virtual void Measure(Shape& shape, Vector3 scale) const = 0;

    bool _isTrigger = false;
    std::shared_ptr<PhysicsMaterial> _material;
    Vector3 _center;
    ColliderIndex* _index = nullptr; // while enabled
    std::size_t _slot = 0;
    // Contacts ask for the body many times a frame, so an enabled collider keeps the answer until it is given
    // another parent or a body is made anywhere; a destroyed body reads as null and is looked for again.
    mutable Ref<Rigidbody> _body;
    mutable bool _hasBody = false;
    mutable std::uint64_t _bodiesSeen = 0; // none yet
};

/// A ball, sized by the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Measure(Shape& shape, Vector3 scale) const override;

    float _radius = 0.5f;
};

/// A box that turns with its object.
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    void Measure(Shape& shape, Vector3 scale) const override;

    Vector3 _size = kOne;
};

/// A rod with round ends. Its height includes them.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetDimensions(float radius, float height);

private:
    void Measure(Shape& shape, Vector3 scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _axis = Axis::Y;
};

} // namespace engine
