/*
 * Draws the mesh of the object's own filter together with those of `_parts`, as one renderer.
 * Drawing and bounds both go through ForEachMesh, so they agree on which filters count. The mesh
 * itself is kept by the filter, which SetSharedMesh adds if there is none.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Core.h"
#include "engine/render/Mesh.h"

namespace engine {

REGISTER_TYPES(MeshFilter, MeshRenderer);

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type)
{
    type.Field("_mesh", &MeshFilter::_mesh);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Field("_parts", &MeshRenderer::_parts);
}

std::shared_ptr<Mesh> MeshRenderer::SharedMesh() const
{
    return OwnFilter() ? OwnFilter()->SharedMesh() : nullptr;
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    const Ref<MeshFilter> filter = OwnFilter() ? OwnFilter() : GetGameObject()->AddComponent<MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));
}

template <class Visit>
void MeshRenderer::ForEachMesh(Visit visit) const
{
    const auto visitFilter = [&](const Ref<MeshFilter>& filter) {
        // Filters that are missing, empty or switched off are skipped; the others are placed by
        // their own transforms.
        if (filter && filter->SharedMesh() && filter->IsActiveAndEnabled())
            visit(*filter->SharedMesh(), filter->GetTransform()->LocalToWorld());
    };
    visitFilter(OwnFilter());
    std::ranges::for_each(_parts, visitFilter);
}

Bounds MeshRenderer::GetBounds() const
{
    std::optional<Bounds> whole;
    ForEachMesh([&](const Mesh& mesh, const Matrix4& toWorld) {
        const Bounds part = mesh.GetBounds().Transformed(toWorld);
        if (whole)
            whole->Encapsulate(part);
        else
            whole = part;
    });
    // With nothing to show, the bounds shrink to a point at the transform.
    return whole.value_or(Bounds{GetTransform()->Position(), kZero});
}

void MeshRenderer::Draw(DrawList& list, const Camera&)
{
    ForEachMesh([&](const Mesh& mesh, const Matrix4& toWorld) {
        // Every material draws every mesh: two slots and three meshes make six entries, though
        // AddMesh drops those without a material.
        for (std::size_t slot = 0; slot < MaterialCount(); ++slot)
            list.AddMesh(GetBrush(slot), mesh, toWorld);
    });
}

Ref<MeshFilter> MeshRenderer::OwnFilter() const
{
    // Looked up again until found, so a filter added later is still picked up.
    if (!_ownFilter)
        _ownFilter = GetComponent<MeshFilter>();
    return _ownFilter;
}

} // namespace engine
