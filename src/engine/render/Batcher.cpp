/*
 * Builds the draw calls for a `DrawList` in three steps: collect one `Item` per triangle run or
 * visible mesh, order the items, and emit a call for each run of neighbours that can share one.
 * The hash of a brush decides what may share, so whatever affects drawing has to be in that hash
 * or travel with each vertex or instance. Calls refer by `first` and `count` to buffers that grow
 * as calls are emitted, and by pointer to brushes of the list, so the list has to stay unchanged
 * while the calls are in use.
 */
#include "engine/render/Batcher.h"

#include "engine/render/Material.h"

#include <bit>

namespace engine {

namespace {

/// Beyond this many vertices a draw call of their own is cheaper than moving them.
constexpr std::size_t kMostMergedVertices = 1500;

// Folds values into one number. The order matters: the rotation before each step makes adding a
// then b differ from adding b then a.
class Hasher {
public:
    template <class... Values>
    Hasher& Add(const Values&... values)
    {
        ((_hash = (std::rotl(_hash, 23) ^ std::hash<Values>()(values)) * 0x9e3779b97f4a7c15), ...);
        return *this;
    }

    std::uint64_t Hash() const { return _hash; }

private:
    std::uint64_t _hash = 1;
};

// These values are written per vertex or per instance, so `HashOf` leaves them out for meshes, and
// a red and a blue copy can share a call. The pivot fits only into an `Instance`, not into the
// tints of merged vertices.
bool TravelsWithMeshes(PropertyId id)
{
    return id == kBaseColor || id == kGlowColor || id == kWhiteness || id == kPivot;
}

/// The same in whatever order the values were set.
std::uint64_t HashOf(const PropertyBlock* block, bool isForMesh)
{
    // Each property gets a hasher of its own, and the addition does not care about order. A null
    // block counts the same as one without properties: 0.
    std::uint64_t sum = 0;
    if (!block)
        return sum;
    for (const auto& [id, value, texture] : block->Properties()) {
        if (!isForMesh || !TravelsWithMeshes(id))
            sum += Hasher().Add(id.Hash(), value.x, value.y, value.z, value.w, texture).Hash();
    }
    return sum;
}

/// Equal for brushes that draw alike, whether or not they share their material.
std::uint64_t HashOf(const Brush& brush, bool isForMesh)
{
    const Material& material = *brush.material;
    const RenderState state = material.State();
    Hasher hasher;
    // `isForMesh` goes into the hash to keep meshes and triangles out of each other's batches;
    // `Emit` relies on that.
    hasher.Add(isForMesh, material.GetShader(), state.blend, state.cull, state.depth, brush.texture);
    hasher.Add(HashOf(&material, isForMesh), HashOf(brush.overrides, isForMesh));
    for (const std::string& keyword : material.Keywords())
        hasher.Add(keyword);
    if (brush.scissor)
        hasher.Add(brush.scissor->x, brush.scissor->y, brush.scissor->width, brush.scissor->height);
    return hasher.Hash();
}

Vector4 ValueOf(const Brush& brush, PropertyId id, Vector4 fallback = {})
{
    const PropertyBlock::Property* property = brush.Find(id);
    return property ? property->value : fallback;
}

// A missing base colour counts as white, and a missing glow or whiteness as zero. `Rgba::From`
// clips every channel to 0..1, so a glow of 3 is stored like a glow of 1.
Tint TintOf(const Brush& brush)
{
    const Vector4 glow(Vector3(ValueOf(brush, kGlowColor)), ValueOf(brush, kWhiteness).x);
    return {Rgba::From(Color::FromVector(ValueOf(brush, kBaseColor, Vector4(1)))), Rgba::From(Color::FromVector(glow))};
}

// Grows towards the camera: depth 10 gives -10 and sorts before depth 2 with -2, so the far one is
// drawn first. Opaque items all get 0, which leaves their order to the index.
float NearnessOf(const Brush& brush, const View& view, Vector3 position)
{
    return brush.material->State().blend == Blend::Opaque ? 0 : -MultiplyPoint(view.view, position).z;
}

/// Rounded to a power of two, so that a figure keeps its level of detail while it squashes and stretches.
float CoarseScaleOf(const Matrix4& matrix)
{
    // Halving the logarithm takes the square root of the squared length. A longest axis of 1.3
    // gives 1 and one of 1.5 gives 2, as the switch lies at about 1.41; a matrix with zero axes
    // gives 0.
    const float largestSquared = std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])});
    return std::exp2(std::round(std::log2(largestSquared) / 2));
}

// Visits stretches of neighbours with equal keys and never passes an empty span. Equal keys that
// lie apart form separate runs, so the items must be sorted first wherever they should come
// together.
template <class Item, class Key, class Visit>
void ForEachRun(std::span<const Item> items, Key key, Visit visit)
{
    while (!items.empty()) {
        const auto end = std::ranges::find_if(items, [&](const Item& item) { return key(item) != key(items.front()); });
        visit(std::span(items.begin(), end));
        items = {end, items.end()};
    }
}

} // namespace

void Batcher::BatchSorted(const DrawList& list, const View& view, int targetHeight)
{
    Clear();
    CollectTriangles(list, view);
    CollectMeshes(list, view, targetHeight);
    // The batch comes first and the shape second, so that the runs in `Emit` and `EmitMeshes` are
    // unbroken. Nearness therefore orders only items of the same batch and shape. The index
    // settles ties, since this sort is not stable.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tie(item.batch, item.geometry, item.isMirrored, item.nearness, item.index);
    });
    Emit(list);
}

// Without sorting, only neighbouring runs with like brushes are joined: brushes A, A, B, A give
// three calls.
void Batcher::BatchInOrder(const DrawList& list)
{
    Clear();
    for (const DrawList::Triangles& run : list.TriangleRuns())
        _items.push_back({.batch = {0, 0, HashOf(run.brush, false)}, .index = _items.size()});
    Emit(list);
}

void Batcher::Clear()
{
    _items.clear();
    _calls.clear();
    _triangleIndices.clear();
    _merged.vertices.clear();
    _merged.indices.clear();
    _mergedTints.clear();
    _instances.clear();
}

void Batcher::CollectTriangles(const DrawList& list, const View& view)
{
    for (std::size_t index = 0; index < list.TriangleRuns().size(); ++index) {
        const auto& [brush, sortingOrder, firstIndex, indexCount] = list.TriangleRuns()[index];
        const int queue = static_cast<int>(brush.material->State().queue);
        // The first vertex stands for the whole run when sorting by depth, so a run needs at least
        // one index.
        const Vector3 position = list.Vertices()[list.Indices()[firstIndex]].position;
        _items.push_back({.batch = {queue, sortingOrder, HashOf(brush, false)},
                          .nearness = NearnessOf(brush, view, position),
                          .index = index});
    }
}

void Batcher::CollectMeshes(const DrawList& list, const View& view, int targetHeight)
{
    const Matrix4 viewProjection = view.ViewProjection();
    // Pixels that one world unit covers at a depth of 1. With a 90 degree field of view the
    // projection entry is 1, so a target 1080 high gives 540; at depth 10 the division below
    // leaves 54.
    const float pixelsPerUnit = view.projection[1][1] * static_cast<float>(targetHeight) / 2;
    for (std::size_t index = 0; index < list.Meshes().size(); ++index) {
        const auto& [brush, sortingOrder, mesh, toWorld] = list.Meshes()[index];
        const RenderQueue queue = brush.material->State().queue;
        // The floor of 1 keeps meshes at or behind the camera from dividing by zero or a negative
        // depth.
        const float foreshortening = std::max((viewProjection * toWorld[3]).w, 1.0f);
        const MeshLevel& level = mesh->Level(pixelsPerUnit * CoarseScaleOf(toWorld) / foreshortening);
        const Geometry& geometry = queue == RenderQueue::Outline ? level.hull : level.surface;
        if (geometry.indices.empty())
            continue;
        // A negative determinant means the placement flips the winding of its triangles, so
        // mirrored and plain copies need separate instanced calls.
        _items.push_back({.batch = {static_cast<int>(queue), sortingOrder, HashOf(brush, true)},
                          .geometry = &geometry,
                          .isMirrored = glm::determinant(glm::mat3(toWorld)) < 0,
                          .nearness = NearnessOf(brush, view, toWorld[3]),
                          .index = index});
    }
}

void Batcher::Emit(const DrawList& list)
{
    ForEachRun<Item>(
        _items, [](const Item& item) { return item.batch; },
        [&](std::span<const Item> batch) {
            if (batch.front().geometry)
                EmitMeshes(list, batch);
            else
                EmitTriangles(list, batch);
        });
}

void Batcher::EmitTriangles(const DrawList& list, std::span<const Item> batch)
{
    // Only indices are copied; they still point into the list's own vertices, so runs can be
    // joined without moving any.
    const std::size_t first = _triangleIndices.size();
    for (const Item& item : batch) {
        const DrawList::Triangles& run = list.TriangleRuns()[item.index];
        const auto indices = std::span(list.Indices()).subspan(run.firstIndex, run.indexCount);
        _triangleIndices.insert(_triangleIndices.end(), indices.begin(), indices.end());
    }
    const Brush& brush = list.TriangleRuns()[batch.front().index].brush;
    _calls.push_back({DrawCall::Kind::Triangles, &brush, first, _triangleIndices.size() - first});
}

void Batcher::EmitMeshes(const DrawList& list, std::span<const Item> batch)
{
    const Brush& brush = list.Meshes()[batch.front().index].brush;
    // Merging bakes the placement into the vertices and loses the mesh's own space and pivot.
    // Brushes with keywords are therefore instanced, even for a single placement.
    const bool needsOwnSpace = !brush.material->Keywords().empty();
    const std::size_t first = _merged.indices.size();

    const auto shapeOf = [](const Item& item) { return std::pair(item.geometry, item.isMirrored); };
    ForEachRun(batch, shapeOf, [&](std::span<const Item> placements) {
        const Geometry& geometry = *placements.front().geometry;
        // The limit is on all copies of a shape together: 15 copies of 100 vertices are merged, 16
        // are instanced.
        if (needsOwnSpace || geometry.vertices.size() * placements.size() > kMostMergedVertices) {
            EmitInstanced(list, placements);
            return;
        }
        for (const Item& item : placements) {
            const DrawList::PlacedMesh& placed = list.Meshes()[item.index];
            _merged.Append(geometry, placed.toWorld);
            // `resize` fills only the vertices just appended, so earlier placements keep their
            // tints and both arrays stay equally long.
            _mergedTints.resize(_merged.vertices.size(), TintOf(placed.brush));
        }
    });

    // Instanced calls were already pushed in the loop, so the merged rest of a batch comes after
    // them. Nothing is pushed when every shape was instanced.
    if (_merged.indices.size() > first)
        _calls.push_back({DrawCall::Kind::Merged, &brush, first, _merged.indices.size() - first});
}

void Batcher::EmitInstanced(const DrawList& list, std::span<const Item> placements)
{
    const Item& front = placements.front();
    const DrawList::PlacedMesh& sample = list.Meshes()[front.index];
    // `_instances.size()` has to be read before the loop below adds to it, as it is the start of
    // this call's range.
    _calls.push_back({DrawCall::Kind::Instanced, &sample.brush, _instances.size(), placements.size(), sample.mesh,
                      front.geometry, front.isMirrored});
    for (const Item& item : placements) {
        const DrawList::PlacedMesh& placed = list.Meshes()[item.index];
        // After transposing, the three columns kept are the first three rows of the matrix; the
        // dropped row is 0, 0, 0, 1 for an affine placement.
        _instances.push_back(
            {glm::mat3x4(glm::transpose(placed.toWorld)), ValueOf(placed.brush, kPivot), TintOf(placed.brush)});
    }
}

} // namespace engine
