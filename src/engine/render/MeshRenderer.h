#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Holds the mesh that a renderer shows at this object.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> _mesh;
};

/// Draws the mesh of its own object and those of a figure's moving parts, once with each material: the body's first,
/// then the outline's.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The mesh of its own object.
    std::shared_ptr<Mesh> SharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    void AddPart(Ref<MeshFilter> part) { _parts.push_back(part); }

    Bounds GetBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    Ref<MeshFilter> OwnFilter() const;
    template <class Visit>
    void ForEachMesh(Visit visit) const;

    std::vector<Ref<MeshFilter>> _parts;
    mutable Ref<MeshFilter> _ownFilter;
};

} // namespace engine
