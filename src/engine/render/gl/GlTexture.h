#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// The GPU's copy of a texture.
class GlTexture {
public:
    /// Binds it to the active unit, first bringing it up to date.
    void Bind(const Texture& texture);
    /// Makes it what is drawn into and read from.
    void BindAsTarget(const RenderTexture& texture);

private:
    void Upload(const Texture& texture);

    TextureName _name;
    std::optional<FramebufferName> _framebuffer;
    Vector2Int _size;
    std::optional<TextureWrap> _wrap;
    bool _areMipmapsStale = true;
};

/// The colour and depth buffers, several samples to a pixel, in which solid things are drawn for smooth edges.
class GlSampleBuffer {
public:
    /// Makes it what is drawn into, growing it to at least `size`.
    void Bind(Vector2Int size);
    /// Averages its bottom left corner into the framebuffer that is bound for drawing.
    void Resolve(Vector2Int size);

private:
    FramebufferName _framebuffer;
    RenderbufferName _color;
    RenderbufferName _depth;
    Vector2Int _size;
};

} // namespace engine
