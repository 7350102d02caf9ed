/*
 * Covers the slimy parts of the trail map with flat quads. Paint cuts the controller's ground into
 * square tiles and asks ShowsSlimeIn about each, so the quads follow the map as trails are stamped
 * and fade.
 */
#include "presentation/trails/TrailsRenderer.h"

#include "presentation/trails/TrailsController.h"

namespace game {

namespace {

constexpr float kTileSize = 0.5f;

} // namespace

REGISTER_TYPES(TrailsRenderer);

void TrailsRenderer::Describe(TypeBuilder<TrailsRenderer>& type)
{
    type.Field("_trailsController", &TrailsRenderer::_trailsController);
}

Bounds TrailsRenderer::GetBounds() const
{
    const Rect ground = _trailsController->Ground();
    return {{ground.Center().x, kGroundClearance, ground.Center().y}, {ground.width, 0, ground.height}};
}

void TrailsRenderer::Paint(QuadPainter& painter, Quaternion) const
{
    const Rect ground = _trailsController->Ground();
    // Rounded up, so that a strip narrower than a tile is covered too: a side of 10.2 gives 21
    // tiles, the last of them reaching to 10.5.
    const Vector2Int count(glm::ceil(ground.Size() / kTileSize));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 corner = ground.Min() + Vector2(column, row) * kTileSize;
            const Rect tile = Rect::FromMinMax(corner, corner + kTileSize);
            if (_trailsController->ShowsSlimeIn(tile))
                painter.AddQuad({tile.Center().x, kGroundClearance, tile.Center().y}, kRight * (kTileSize / 2),
                                kForward * (kTileSize / 2), Color::White());
        }
    }
}

} // namespace game
