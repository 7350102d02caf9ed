/*
 * Paints one flat quad at a set ground height, so only the transform's heading, x scale and
 * horizontal position matter.
 */
#include "engine/render/Decal.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_TYPES(Decal);

void Decal::Describe(TypeBuilder<Decal>& type)
{
    type.Field("_size", &Decal::_size)
        .Field("_groundHeight", &Decal::_groundHeight)
        .Field("_fadeFactor", &Decal::_fadeFactor);
}

Bounds Decal::GetBounds() const
{
    // Taken as the box's full width, this reaches half the quad's diagonal to either side: about
    // 0.71 for the default size at scale 1, enough for any heading.
    const float reach = Length(_size * GetTransform()->WorldScale().x);
    return {WithY(GetTransform()->Position(), _groundHeight + kGroundClearance), {reach, 0, reach}};
}

void Decal::Paint(QuadPainter& painter, Quaternion) const
{
    if (_fadeFactor <= 0)
        return;
    const Quaternion heading = LookRotation(Flat(GetTransform()->Forward()));
    const Vector2 reach = _size * GetTransform()->WorldScale().x * 0.5f;
    painter.AddQuad(GetBounds().center, heading * kRight * reach.x, heading * kForward * reach.y,
                    Color::White().WithAlpha(_fadeFactor));
}

} // namespace engine
