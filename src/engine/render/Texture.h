#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <optional>

namespace engine {

enum class TextureFilter { Point, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders sample, its colours premultiplied by alpha. It lives in main memory and goes to the GPU when
/// it is first drawn, and again where it has changed.
class Texture : public Asset {
public:
    /// The rows from `begin` up to but not including `end`.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    Texture() = default;
    explicit Texture(Bitmap pixels, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Clamp);

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    TextureFilter Filter() const { return _filter; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }

    const Bitmap& Pixels() const { return _pixels; }
    /// Replaces the picture, with one of any size.
    void SetPixels(Bitmap pixels);
    void Paste(const Bitmap& patch, int x, int y);

    /// For the GPU's copy: what has changed since it last asked.
    std::optional<Rows> TakeChanges() const;
    /// Called before a brush first shows the texture, for those that are drawn on demand.
    virtual void Paint() const {}

protected:
    Texture(Vector2Int size, TextureFilter filter);

private:
    Bitmap _pixels;
    Vector2Int _size;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    mutable std::optional<Rows> _changes;
};

/// A texture that is drawn into, by a camera or through `RenderSystem`. It starts transparent and has no pixels in main
/// memory.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, TextureFilter filter = TextureFilter::Linear);
};

} // namespace engine
