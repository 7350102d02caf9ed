/*
 * Answers casts and overlap questions in two stages. The collider index first yields the entries
 * whose bounds touch a box around the query, after layers and triggers are sorted out, and the
 * exact test of each entry's shape then decides. A ray is cast as a sphere of radius 0, so both
 * casts share one path.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kLongestCast = 1e6f;

template <class Visitor>
void ForEachCandidate(Vector3 min, Vector3 max, LayerMask mask, TriggerInteraction triggers, Visitor visit)
{
    // UseGlobal and Collide act alike here; Ignore alone leaves triggers out.
    GetSystem<PhysicsSystem>().Colliders().ForEachNear(min, max, mask, [&](const ColliderIndex::Entry& entry) {
        if (triggers != TriggerInteraction::Ignore || !entry.collider->IsTrigger())
            visit(entry);
    });
}

} // namespace

std::shared_ptr<PhysicsMaterial> RaycastHit::GetMaterial() const
{
    return collider->GetMaterial();
}

Ref<GameObject> RaycastHit::BodyObject() const
{
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    return body ? body->GetGameObject() : collider->GetGameObject();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           TriggerInteraction triggers)
{
    return SphereCast(ray, 0.0f, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                              TriggerInteraction triggers)
{
    // The default distance is infinite, and infinity times a zero in the direction would make the
    // box's corners NaN.
    float reach = std::min(maxDistance, kLongestCast);
    const Vector3 end = ray.PointAt(reach);
    const Vector3 min = glm::min(ray.origin, end) - radius;
    const Vector3 max = glm::max(ray.origin, end) + radius;

    std::optional<RaycastHit> nearest;
    ForEachCandidate(min, max, mask, triggers, [&](const ColliderIndex::Entry& entry) {
        if (const auto contact = entry.shape.Sweep(ray.origin, radius, ray.direction, reach)) {
            nearest = RaycastHit{entry.collider, contact->point, contact->normal, contact->distance};
            // Shortening the reach leaves the nearest hit whatever the order of visits: after a
            // hit at 5, a shape at 3 replaces it, and one at 7 is then out of reach.
            reach = contact->distance;
        }
    });
    return nearest;
}

std::span<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> buffer, LayerMask mask,
                                            TriggerInteraction triggers)
{
    std::size_t count = 0;
    ForEachCandidate(center - radius, center + radius, mask, triggers, [&](const ColliderIndex::Entry& entry) {
        // Once the buffer is full the remaining candidates are passed over, so which colliders it
        // holds depends on the order of visits and not on distance.
        if (count < buffer.size() && entry.shape.Overlaps(center, radius))
            buffer[count++] = entry.collider;
    });
    return buffer.first(count);
}

} // namespace engine
