#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/math/LayerMask.h"

#include <optional>
#include <span>

namespace engine {

class Collider;
class GameObject;
class PhysicsMaterial;

/// Whether a query sees triggers. By default it does.
enum class TriggerInteraction { UseGlobal, Ignore, Collide };

/// What a cast met first.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    std::shared_ptr<PhysicsMaterial> GetMaterial() const;
    /// The object of the collider's rigid body, or the collider's own when it has none.
    Ref<GameObject> BodyObject() const;
};

/// Questions about the colliders as they stand at this moment. None allocates. A cast does not report the colliders
/// that it touches at its start, and one without a direction hits nothing.
class Physics {
public:
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::All(),
                                             TriggerInteraction triggers = TriggerInteraction::UseGlobal);

    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                LayerMask mask = LayerMask::All(),
                                                TriggerInteraction triggers = TriggerInteraction::UseGlobal);

    /// Fills the buffer with as many of the colliders in the sphere as fit, and returns the part that it used.
    /// The pointers stay valid until the end of the frame.
    static std::span<Collider*> OverlapSphere(Vector3 center, float radius, std::span<Collider*> buffer,
                                              LayerMask mask = LayerMask::All(),
                                              TriggerInteraction triggers = TriggerInteraction::UseGlobal);
};

} // namespace engine
