/*
 * Holds agents to the walkable areas by projection: a wanted position is replaced by the nearest
 * point that an enabled area offers. Areas enter and leave a shared list as they are enabled and
 * disabled, and Warp searches that list in full; Move is a Warp from the current position.
 */
#include "engine/physics/NavigationAgent.h"

#include "engine/core/Application.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct WalkableAreas : System {
    std::vector<const WalkableArea*> enabled;
};

} // namespace

REGISTER_TYPES(WalkableArea, NavigationAgent);

void WalkableArea::Describe(TypeBuilder<WalkableArea>& type)
{
    type.Field("_size", &WalkableArea::_size);
}

Vector3 WalkableArea::ClosestPoint(Vector3 point, float clearance) const
{
    const Transform& transform = *GetTransform();
    const Vector3 size = Vector3(_size.x, 0.0f, _size.y) * glm::abs(transform.WorldScale());
    // With a size of 10 and a clearance of 0.5 the reach is 4.5 from the centre. An area narrower
    // than twice the clearance shrinks to its middle instead of turning inside out.
    const Vector3 reach = glm::max(size * 0.5f - clearance, kZero);
    const Vector3 local = Inverse(transform.Rotation()) * (point - transform.Position());
    // The reach has no height, so the point also drops or rises to the plane of the area.
    return point + transform.Rotation() * (glm::clamp(local, -reach, reach) - local);
}

void WalkableArea::OnEnable()
{
    GetSystem<WalkableAreas>().enabled.push_back(this);
}

void WalkableArea::OnDisable()
{
    std::erase(GetSystem<WalkableAreas>().enabled, this);
}

void NavigationAgent::Describe(TypeBuilder<NavigationAgent>& type)
{
    type.Field("_speed", &NavigationAgent::_speed).Field("_radius", &NavigationAgent::_radius);
}

void NavigationAgent::Warp(Vector3 position)
{
    std::optional<Vector3> nearest;
    for (const WalkableArea* area : GetSystem<WalkableAreas>().enabled) {
        const Vector3 point = area->ClosestPoint(position, _radius);
        if (!nearest || SqrDistance(point, position) < SqrDistance(*nearest, position))
            nearest = point;
    }
    GetTransform()->SetPosition(nearest.value_or(position));
}

void NavigationAgent::Move(Vector3 offset)
{
    // Sliding comes from the clamp: at x 4 with a reach of 4.5, an offset of (1, 0, 1) stops at x
    // 4.5 but keeps its whole step along z.
    Warp(GetTransform()->Position() + offset);
}

} // namespace engine
