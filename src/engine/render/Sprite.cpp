/*
 * Builds sprites and converts their pixel region to texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& region, Vector2 size, const SpriteBorder& border)
    : _texture(std::move(texture)), _region(region), _size(IsZero(size) ? region.Size() : size), _border(border)
{}

Rect Sprite::Uv() const
{
    const Rect region = Region();
    const std::shared_ptr<Texture>& texture = GetTexture();
    if (!texture)
        return {0, 0, 1, 1};
    const Vector2 size(texture->Width(), texture->Height());
    // Pixels 32 to 64 of a texture 128 wide become 0.25 to 0.5.
    return Rect::FromMinMax(region.Min() / size, region.Max() / size);
}

} // namespace engine
