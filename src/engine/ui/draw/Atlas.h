#pragma once

#include "engine/core/System.h"
#include "engine/math/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Bitmap;
class Texture;

/// A part of a texture.
struct Patch {
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
};

/// Packs glyphs and icons, as they are first drawn, into shared textures, so that a screen takes few draw calls.
class Atlas : public System {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxPictureSize = 1024;

    Patch Add(const Bitmap& picture);

private:
    struct Shelf {
        Texture* page = nullptr;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& FindShelf(Vector2Int size);

    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
};

} // namespace engine
