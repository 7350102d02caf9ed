#include "engine/render/BlobShadow.h"

#include "engine/Core.h"

namespace engine {

REGISTER_TYPES(BlobShadow);

namespace {

/// Up to this height a figure is taken to stand on something, such as a cell of the board.
constexpr float kHighestFloor = 0.3f;
constexpr float kLift = 0.025f;
constexpr float kShrinkPerUnitAbove = 0.2f;

} // namespace

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type)
{
    type.Field("_radius", &BlobShadow::_radius);
}

Bounds BlobShadow::GetBounds() const
{
    const Vector3 position = GetTransform()->Position();
    const float floor = Clamp(position.y, 0.0f, kHighestFloor);
    const float height = position.y - floor;
    const float shrink = height < 0 ? Clamp01(1 + height) : 1 / (1 + height * kShrinkPerUnitAbove);
    const float width = 2 * _radius * shrink * std::abs(GetTransform()->WorldScale().x);
    return {WithY(position, floor + kLift), {width, 0, width}};
}

void BlobShadow::Draw(DrawList& list, const Camera&)
{
    const Bounds patch = GetBounds();
    list.AddQuad(GetBrush(), patch.center, kRight * patch.Extents(), kForward * patch.Extents(), Color::White());
}

} // namespace engine
