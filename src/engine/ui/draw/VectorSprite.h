#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/draw/Atlas.h"

#include <map>

namespace engine {

/// A sprite drawn in SVG. Its size is the file's width and height; data-border="left bottom right top", or one number
/// for all four, makes it a nine-slice.
class VectorSprite : public Sprite {
public:
    explicit VectorSprite(std::string svg);

    /// A mipmapped texture of its own, for use in the world.
    const std::shared_ptr<Texture>& GetTexture() const override;
    /// A copy in the atlas that is sharp when each of its units covers that many pixels.
    const Patch& PatchFor(float pixelsPerUnit) const;

private:
    Bitmap Rasterize(float pixelsPerUnit) const;

    std::string _svg;
    mutable std::shared_ptr<Texture> _ownTexture;
    mutable std::map<int, Patch> _patches; // by the power of two of their scale
};

} // namespace engine
