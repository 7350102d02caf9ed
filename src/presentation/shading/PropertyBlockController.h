#pragma once

#include "engine/Core.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace game {

/// Keeps overrides for each of a renderer's materials. What is set shows only once it is applied.
class PropertyBlockController : public Component {
public:
    static void Describe(TypeBuilder<PropertyBlockController>& type);

    std::size_t PropertyBlocksAmount() const { return _propertyBlocks.size(); }
    std::span<PropertyBlock> GetAllPropertyBlocks() { return _propertyBlocks; }
    PropertyBlock& GetPropertyBlock(std::size_t slot) { return _propertyBlocks.at(slot); }
    /// These two copy what the renderer shows now.
    PropertyBlock CopyPropertyBlock(std::size_t slot) const;
    std::vector<PropertyBlock> CopyPropertyBlocks() const;
    std::shared_ptr<Material> GetMaterial(std::size_t slot) const;

    void SetColor(PropertyId id, Color color);
    void SetFloat(PropertyId id, float value);
    void ApplyPropertyBlocks();

private:
    void Awake() override { _propertyBlocks = CopyPropertyBlocks(); }

    Ref<Renderer> _renderer;
    std::vector<PropertyBlock> _propertyBlocks;
};

} // namespace game
