#include "engine/ui/draw/Atlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kShelfStep = 16;
constexpr int kLargestSharedArea = 512 * 512; // a backdrop would use up half a page, so it gets a texture of its own

/// Takes main memory only as it fills up.
class Page : public Texture {
public:
    Page() : Texture(Vector2Int(Atlas::kPageSize), TextureFilter::Linear) {}
};

/// Repeats the edge pixels once all round, so that filtering never reads a neighbour.
Bitmap WithGutter(const Bitmap& picture)
{
    const int width = picture.Width();
    Bitmap framed(width + 2, picture.Height() + 2);
    for (int y = 0; y < framed.Height(); ++y) {
        const Rgba* row = &picture.At(0, Clamp(y - 1, 0, picture.Height() - 1));
        framed.At(0, y) = row[0];
        std::copy_n(row, width, &framed.At(1, y));
        framed.At(width + 1, y) = row[width - 1];
    }
    return framed;
}

} // namespace

Patch Atlas::Add(const Bitmap& picture)
{
    if (picture.Width() * picture.Height() > kLargestSharedArea)
        return {_pages.insert(_pages.begin(), Make<Texture>(picture))->get()};

    const Bitmap framed = WithGutter(picture);
    Shelf& shelf = FindShelf({framed.Width(), framed.Height()});
    shelf.page->Paste(framed, shelf.usedWidth, shelf.y);
    const Vector2 min(shelf.usedWidth + 1, shelf.y + 1);
    const Vector2 max = min + Vector2(picture.Width(), picture.Height());
    shelf.usedWidth += framed.Width();
    return {shelf.page, Rect::FromMinMax(min / float{kPageSize}, max / float{kPageSize})};
}

Atlas::Shelf& Atlas::FindShelf(Vector2Int size)
{
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.usedWidth + size.x <= kPageSize)
            return shelf;

    int y = _shelves.empty() ? kPageSize : _shelves.back().y + _shelves.back().height;
    if (y + height > kPageSize) {
        _pages.push_back(Make<Page>());
        y = 0;
    }
    return _shelves.emplace_back(_pages.back().get(), y, height);
}

} // namespace engine
