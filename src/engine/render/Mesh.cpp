/*
 * Bakes a shape at the detail its screen size asks for and keeps each level once made. GetBounds
 * measures one fixed level, so the box does not depend on what was drawn before. Append joins
 * shapes into one geometry, moving their vertices and shifting their indices to match.
 */
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr float kCoarsestPixelsPerUnit = 12;
constexpr float kLevelsPerDoubling = 2;
/// Crowds are drawn small and must be cheap; what is drawn large is drawn alone, and looked at.
constexpr float kCrowdPixelsPerUnit = 80;
constexpr float kCrowdTolerancePixels = 0.85f;
constexpr float kCloseUpTolerancePixels = 0.35f;
constexpr float kBoundsPixelsPerUnit = 48;

} // namespace

void Geometry::Append(const Geometry& other, const Matrix4& matrix)
{
    const auto first = static_cast<Index>(vertices.size());
    const glm::mat3 basis(matrix);
    const Vector3 origin(matrix[3]);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (MeshVertex& vertex : std::span(vertices).subspan(first)) {
        vertex.position = basis * vertex.position + origin;
        vertex.normal = basis * vertex.normal;
    }

    const std::size_t firstIndex = indices.size();
    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    const auto added = std::span(indices).subspan(firstIndex);
    for (Index& index : added)
        index += first;
    // A mirroring matrix turns triangles inside out. Reversing the whole list flips each one back:
    // 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (glm::determinant(basis) < 0)
        std::ranges::reverse(added);
}

Bounds Geometry::GetBounds() const
{
    if (vertices.empty())
        return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

const Bounds& Mesh::GetBounds() const
{
    if (!_bounds)
        _bounds = Level(kBoundsPixelsPerUnit).surface.GetBounds();
    return *_bounds;
}

const MeshLevel& Mesh::Level(float pixelsPerUnit) const
{
    // 100 pixels per unit gives log2(100 / 12) * 2, about 6.1, so level 6.
    const int wanted = RoundToInt(std::log2(pixelsPerUnit / kCoarsestPixelsPerUnit) * kLevelsPerDoubling);
    const int index = Clamp(wanted, 0, kLevelCount - 1);
    std::unique_ptr<MeshLevel>& level = _levels[index];
    if (!level) {
        // Uses the level's own density, not the caller's, so the kept mesh is the same whoever
        // asks first. Level 6 has 96 pixels per unit and a tolerance of 0.35 / 96; level 5, at
        // about 68, gets 0.85 / 68.
        const float density = kCoarsestPixelsPerUnit * std::exp2(static_cast<float>(index) / kLevelsPerDoubling);
        const float tolerance = density < kCrowdPixelsPerUnit ? kCrowdTolerancePixels : kCloseUpTolerancePixels;
        level = std::make_unique<MeshLevel>(Bake(tolerance / density));
    }
    return *level;
}

} // namespace engine
