/*
 * Keeps a renderer's materials and property blocks by slot, and has the render system list the
 * renderer while it is enabled. Materials and blocks grow separately and on demand, so readers
 * check the slot against each vector's own size.
 */
#include "engine/render/Renderer.h"

#include "engine/Core.h"
#include "engine/render/RenderSystem.h"

namespace engine {

REGISTER_TYPES(Renderer);

namespace {

// Slots added on the way are null materials or empty blocks. The reference holds until the vector
// next grows.
template <class T>
T& GrowTo(std::vector<T>& slots, std::size_t slot)
{
    if (slot >= slots.size())
        slots.resize(slot + 1);
    return slots[slot];
}

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field("_materials", &Renderer::_materials).Field("_sortingOrder", &Renderer::_sortingOrder);
}

std::shared_ptr<Material> Renderer::SharedMaterial(std::size_t slot) const
{
    return slot < _materials.size() ? _materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, std::size_t slot)
{
    GrowTo(_materials, slot) = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial(std::size_t slot)
{
    const std::shared_ptr<Material> material = SharedMaterial(slot);
    if (!material)
        return nullptr;
    std::shared_ptr<Material>& copy = GrowTo(_ownCopies, slot);
    // The copy last made for the slot is remembered. While the slot still holds it, it is returned
    // as it is; once another material has been set, that one is copied in turn.
    if (copy != material)
        _materials[slot] = copy = material->Copy();
    return copy;
}

const Renderer::Materials& Renderer::OwnMaterials()
{
    for (std::size_t slot = 0; slot < _materials.size(); ++slot)
        OwnMaterial(slot);
    return _materials;
}

PropertyBlock Renderer::GetPropertyBlock(std::size_t slot) const
{
    return slot < _blocks.size() ? _blocks[slot] : PropertyBlock();
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, std::size_t slot)
{
    GrowTo(_blocks, slot) = block;
}

void Renderer::OnEnable()
{
    GetSystem<RenderSystem>().Add(*this);
}

void Renderer::OnDisable()
{
    GetSystem<RenderSystem>().Remove(*this);
}

// The brush points into this renderer's own vectors, so it must be used before a material is
// replaced or the blocks grow.
Brush Renderer::GetBrush(std::size_t slot, const Texture* texture) const
{
    return {.material = slot < _materials.size() ? _materials[slot].get() : nullptr,
            .texture = texture,
            .overrides = slot < _blocks.size() ? &_blocks[slot] : nullptr};
}

} // namespace engine
