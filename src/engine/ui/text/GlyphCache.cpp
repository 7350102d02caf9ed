/*
 * Turns characters into atlas patches on first request and returns the stored glyph afterwards.
 * `Find` has the font rasterize a character, and `Pack` copies the field into a picture and
 * converts its box from pixels to ems.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/core/ContentError.h"
#include "engine/platform/Folders.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

Glyph Pack(const GlyphField& field)
{
    if (field.distances.empty())
        return {};
    Bitmap picture(field.width, field.height);
    // Field rows run from the top and the picture's from the bottom, so row 0 goes to `height -
    // 1`.
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x)
            picture.At(x, field.height - 1 - y).a = field.distances[y * field.width + x];

    // With top 28 and height 56 the box reaches from -28 to 28 pixels, or -0.5 to 0.5 em.
    const Vector2 min(field.left, field.top - field.height);
    const Vector2 max(field.left + field.width, field.top);
    constexpr float kEm = Font::kPixelsPerEm;
    return {GetSystem<Atlas>().Add(picture), Rect::FromMinMax(min / kEm, max / kEm)};
}

} // namespace

GlyphCache::GlyphCache() : _font(FontFile()) {}

std::filesystem::path GlyphCache::FontFile()
{
    return ReadContent([] { return ContentFolderBesideProgram().parent_path() / "lettering.otf"; });
}

const Glyph& GlyphCache::Find(char32_t code)
{
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    // Spaces and control characters keep the empty glyph. References handed out stay valid as the
    // map grows, since its elements do not move.
    if (isNew && code > ' ')
        entry->second = Pack(_font.Rasterize(code));
    return entry->second;
}

} // namespace engine
