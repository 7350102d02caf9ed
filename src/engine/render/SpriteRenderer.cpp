/*
 * Turns a sprite into one quad centred on its transform and scaled with it, and gives bounds that
 * hold the quad at any rotation.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_TYPES(SpriteRenderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Field("_size", &SpriteRenderer::_size).Field("_faceCamera", &SpriteRenderer::_faceCamera);
}

Bounds SpriteRenderer::GetBounds() const
{
    // The side of the box is the quad's diagonal, so it fits whichever way the quad faces: 3 by 4
    // gives 5.
    return {GetTransform()->Position(), kOne * Length(WorldSize())};
}

void SpriteRenderer::Paint(QuadPainter& painter, Quaternion view) const
{
    if (!GetSprite() || GetColor().a <= 0)
        return;
    const Quaternion facing = _faceCamera ? view : GetTransform()->Rotation();
    const Vector2 reach = WorldSize() * 0.5f;
    painter.AddQuad(GetTransform()->Position(), facing * kRight * reach.x, facing * kUp * reach.y, Color::White());
}

Vector2 SpriteRenderer::WorldSize() const
{
    return _size * Vector2(GetTransform()->WorldScale());
}

} // namespace engine
