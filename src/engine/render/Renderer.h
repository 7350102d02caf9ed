#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Anything cameras see in the world. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    static void Describe(TypeBuilder<Renderer>& type);

    /// In world space.
    virtual Bounds GetBounds() const = 0;
    /// Adds this frame's geometry, in world space.
    virtual void Draw(DrawList& list, const Camera& camera) = 0;

    std::size_t MaterialCount() const { return _materials.size(); }
    const Materials& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(Materials materials) { _materials = std::move(materials); }
    /// Null for a slot that is empty or that the renderer does not have.
    std::shared_ptr<Material> SharedMaterial(std::size_t slot = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> material, std::size_t slot = 0);
    /// The slot's material, first replaced by a copy that only this renderer uses.
    std::shared_ptr<Material> OwnMaterial(std::size_t slot = 0);
    const Materials& OwnMaterials();

    PropertyBlock GetPropertyBlock(std::size_t slot = 0) const;
    void SetPropertyBlock(const PropertyBlock& block, std::size_t slot = 0);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The slot's material with its property block; what has no material is not drawn.
    Brush GetBrush(std::size_t slot = 0, const Texture* texture = nullptr) const;

private:
    friend class RenderSystem;

    Materials _materials;
    Materials _ownCopies;
    std::vector<PropertyBlock> _blocks;
    int _sortingOrder = 0;
    std::size_t _listSlot = 0; // where the render system keeps it while it is enabled
};

} // namespace engine
