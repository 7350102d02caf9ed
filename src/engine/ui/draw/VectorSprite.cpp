/*
 * Reads the size and border from an SVG's root tag when the sprite is made, and draws its pixels
 * only when they are first asked for. GetTexture keeps one texture at scale 1, while PatchFor
 * keeps an atlas patch for each power-of-two scale in use. Both get their pixels from Rasterize,
 * which flips and premultiplies what SDL_image draws.
 */
#include "engine/ui/draw/VectorSprite.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Error.h"

#include <SDL_image.h>

#include <new>
#include <sstream>

namespace engine {
namespace {

constexpr int kCoarsestLevel = -3;
constexpr int kFinestLevel = 2;
constexpr float kStretchAllowed = 1.1f;

std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute)
{
    // Without a root tag this yields an empty view, where substr would throw on npos.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == root.npos)
        return {};
    std::istringstream numbers(std::string(root.substr(start + opening.size())));
    return {std::istream_iterator<float>(numbers), {}};
}

Vector2 ReadSize(std::string_view svg)
{
    const auto width = RootNumbers(svg, "width");
    const auto height = RootNumbers(svg, "height");
    if (!width.empty() && !height.empty())
        return {width[0], height[0]};
    const auto box = RootNumbers(svg, "viewBox");
    return box.size() == 4 ? Vector2(box[2], box[3]) : Vector2();
}

SpriteBorder ReadBorder(std::string_view svg)
{
    auto sides = RootNumbers(svg, "data-border");
    // Missing sides take the first number: "6" becomes 6 6 6 6, and no attribute gives zeros.
    sides.resize(4, sides.empty() ? 0 : sides[0]);
    return {sides[0], sides[1], sides[2], sides[3]};
}

Rgba Premultiplied(Rgba pixel)
{
    // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 51, not 50.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

std::shared_ptr<Asset> LoadSprite(const AssetFile& file)
{
    auto sprite = Make<VectorSprite>(file.contents);
    // PatchFor divides by the larger side, so an empty size must not get through.
    if (sprite->Size().x <= 0 || sprite->Size().y <= 0)
        throw Error("{}: the picture has no width and height", file.path.string());
    return sprite;
}

} // namespace

REGISTER_ASSET_LOADER(".svg", LoadSprite);

VectorSprite::VectorSprite(std::string svg) : _svg(std::move(svg))
{
    _size = ReadSize(_svg);
    _border = ReadBorder(_svg);
    _region = Rect::FromMinMax({}, glm::ceil(_size));
}

const std::shared_ptr<Texture>& VectorSprite::GetTexture() const
{
    if (!_ownTexture)
        _ownTexture = Make<Texture>(Rasterize(1), TextureFilter::Mipmapped);
    return _ownTexture;
}

const Patch& VectorSprite::PatchFor(float pixelsPerUnit) const
{
    // A longest side of 600 allows level 0, since level 1 would need 1200 pixels. This limit wins
    // even over kCoarsestLevel.
    const int finestThatFits = FloorToInt(std::log2(Atlas::kMaxPictureSize / std::max(_size.x, _size.y)));
    // Accepts a slight enlargement before going a level up: 2.1 pixels per unit uses the drawing
    // at 2, but 2.3 uses the one at 4.
    const int wanted = Clamp(CeilToInt(std::log2(pixelsPerUnit / kStretchAllowed)), kCoarsestLevel, kFinestLevel);
    const int level = std::min(wanted, finestThatFits);
    // Map entries stay put as others are added, so returned references remain valid. If drawing
    // throws, the entry has no texture and the next call tries again.
    Patch& patch = _patches[level];
    if (!patch.texture)
        patch = GetSystem<Atlas>().Add(Rasterize(std::ldexp(1.0f, level)));
    return patch;
}

Bitmap VectorSprite::Rasterize(float pixelsPerUnit) const
{
    const Vector2Int size(glm::ceil(_size * pixelsPerUnit));
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), size.x, size.y), SDL_FreeSurface);
    if (!surface) {
        // The only way SDL tells memory that ran out, which ends the game rather than one picture.
        if (std::string_view(SDL_GetError()) == "Out of memory")
            throw std::bad_alloc();
        throw Error("Cannot draw {}: {}", Address(), SDL_GetError());
    }

    // The smaller size on each axis keeps the copy within the surface.
    Bitmap picture(std::min(size.x, surface->w), std::min(size.y, surface->h));
    for (int y = 0; y < picture.Height(); ++y) {
        const auto* row =
            static_cast<const Rgba*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch / sizeof(Rgba);
        // SDL's first row is the top one and goes to the bitmap's last row.
        std::transform(row, row + picture.Width(), &picture.At(0, picture.Height() - 1 - y), Premultiplied);
    }
    return picture;
}

} // namespace engine
