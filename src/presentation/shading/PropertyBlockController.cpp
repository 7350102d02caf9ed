/*
 * Reads and writes a renderer's property blocks, one for each material slot. SetColor and SetFloat
 * change just the blocks held in _propertyBlocks; the renderer is given them when
 * ApplyPropertyBlocks is called, so several edits can go out together.
 */
#include "presentation/shading/PropertyBlockController.h"

#include "engine/render/Renderer.h"

namespace game {

REGISTER_TYPES(PropertyBlockController);

void PropertyBlockController::Describe(TypeBuilder<PropertyBlockController>& type)
{
    type.Field("_renderer", &PropertyBlockController::_renderer);
}

PropertyBlock PropertyBlockController::CopyPropertyBlock(std::size_t slot) const
{
    return _renderer->GetPropertyBlock(slot);
}

std::vector<PropertyBlock> PropertyBlockController::CopyPropertyBlocks() const
{
    std::vector<PropertyBlock> blocks;
    blocks.reserve(_renderer->MaterialCount());
    // Blocks are added in slot order, so index 2 of the result belongs to material slot 2.
    for (std::size_t slot = 0; slot < _renderer->MaterialCount(); ++slot)
        blocks.push_back(CopyPropertyBlock(slot));
    return blocks;
}

std::shared_ptr<Material> PropertyBlockController::GetMaterial(std::size_t slot) const
{
    return _renderer->OwnMaterial(slot);
}

void PropertyBlockController::SetColor(PropertyId id, Color color)
{
    for (PropertyBlock& block : _propertyBlocks)
        block.SetColor(id, color);
}

void PropertyBlockController::SetFloat(PropertyId id, float value)
{
    for (PropertyBlock& block : _propertyBlocks)
        block.SetFloat(id, value);
}

void PropertyBlockController::ApplyPropertyBlocks()
{
    // The index doubles as the slot, and the count is that of the held blocks, so an empty list
    // sends nothing.
    for (std::size_t slot = 0; slot < _propertyBlocks.size(); ++slot)
        _renderer->SetPropertyBlock(_propertyBlocks[slot], slot);
}

} // namespace game
