#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

/// The margins of a sprite that keep their size when it is stretched, in the units of its `Size`.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A part of a texture that the interface and effects show as one picture.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// `region` is in the texture's pixels. `size` is the natural size in reference pixels; zero takes the region's.
    Sprite(std::shared_ptr<Texture> texture, const Rect& region, Vector2 size = {}, const SpriteBorder& border = {});

    virtual const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    virtual Rect Region() const { return _region; }
    /// The region in texture coordinates.
    Rect Uv() const;
    Vector2 Size() const { return _size; }
    const SpriteBorder& Border() const { return _border; }

protected:
    std::shared_ptr<Texture> _texture;
    Rect _region;
    Vector2 _size;
    SpriteBorder _border;
};

} // namespace engine
