/*
 * Draws a ribbon through world-space points, with random kinks between them when `_zigzag` is
 * above zero. Paint builds its joints anew on each call and leaves the stored points untouched;
 * GetBounds allows for the farthest a kink can stray.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kKinkSpacing = 0.4f;
constexpr int kMaxKinks = 64;
constexpr float kFlickersPerSecond = 20;

} // namespace

REGISTER_TYPES(LineRenderer);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Field("_positions", &LineRenderer::_positions)
        .Field("_width", &LineRenderer::_width)
        .Field("_zigzag", &LineRenderer::_zigzag);
}

void LineRenderer::SetPositionCount(int count)
{
    // Copied before the resize, which may move or drop the point it comes from.
    const Vector3 last = _positions.empty() ? GetTransform()->Position() : _positions.back();
    _positions.resize(std::max(count, 0), last);
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index >= 0 && index < PositionCount())
        _positions[index] = position;
}

Bounds LineRenderer::GetBounds() const
{
    Bounds bounds{_positions.empty() ? GetTransform()->Position() : _positions.front(), kZero};
    for (const Vector3& position : _positions)
        bounds.Encapsulate(position);
    // Half of this goes to either side: a width of 0.2 and a zigzag of 0.5 add 1.2, so 0.6 each
    // way.
    bounds.size += _width + 2 * _zigzag;
    return bounds;
}

void LineRenderer::Paint(QuadPainter& painter, Quaternion view) const
{
    const Vector3 sight = view * kForward;
    // The seed changes 20 times a second, so frames within the same 0.05 seconds repeat the same
    // kinks.
    RandomStream flicker(FloorToInt(Time::Elapsed() * kFlickersPerSecond));
    std::vector<QuadPainter::Joint> joints;
    for (const Vector3& to : _positions) {
        if (_zigzag > 0 && !joints.empty()) {
            const Vector3 from = joints.back().position;
            const Vector3 side = Normalized(Cross(sight, to - from)) * _zigzag;
            // Points 2 apart give 5 pieces and so 4 kinks; the given points themselves never move.
            const int pieces = std::min(RoundToInt(Distance(from, to) / kKinkSpacing), kMaxKinks);
            for (int kink = 1; kink < pieces; ++kink) {
                const Vector3 onLine = Lerp(from, to, static_cast<float>(kink) / static_cast<float>(pieces));
                joints.push_back({onLine + side * flicker.Range(-1.0f, 1.0f), _width, Color::White()});
            }
        }
        joints.push_back({to, _width, Color::White()});
    }
    painter.AddRibbon(joints, sight);
}

} // namespace engine
