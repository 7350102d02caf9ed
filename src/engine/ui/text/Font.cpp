/*
 * Opens a font file with FreeType and reads from it advances in ems and distance fields in pixels.
 * Both go through the face's single glyph slot, which each load overwrites, so results are copied
 * out before returning. Advances are cached here; fields are made anew on each call.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/ContentError.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <new>

namespace engine {
namespace {

/// A file cut off or of another kind is as unusable as none.
std::string_view Fault(FT_Error error, const std::filesystem::path& file)
{
    if (error != FT_Err_Cannot_Open_Resource)
        return "is damaged";
    // With an error code the check does not throw; a check that fails counts as a missing file.
    std::error_code unknown;
    return std::filesystem::exists(file, unknown) ? "cannot be read" : "is missing";
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also closes the faces opened through it, so the face needs no call of
    // its own.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>())
{
    FT_Error error = FT_Init_FreeType(&_face->library);
    if (!error)
        error = FT_New_Face(_face->library, file.c_str(), 0, &_face->face);
    // Running out of memory says nothing about the file, so it is not reported as a content error.
    if (error == FT_Err_Out_Of_Memory)
        throw std::bad_alloc();
    if (error)
        throw ContentError("The font {}: {}", Fault(error, file), file.string());
    FT_Set_Pixel_Sizes(_face->face, 0, kPixelsPerEm);
    // "bsdf" is the FreeType renderer that makes fields from bitmaps. Its spread must match
    // `kSpread`, by which other code reads the distances.
    FT_Property_Set(_face->library, "bsdf", "spread", &kSpreadPixels);
}

Font::~Font() = default;

float Font::Advance(char32_t code) const
{
    // The entry is made before loading, so a character that fails to load keeps an advance of 0
    // and is not tried again. Unscaled metrics are in font units: 600 of 1000 per em gives 0.6.
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    if (isNew && !FT_Load_Char(_face->face, code, FT_LOAD_NO_SCALE))
        entry->second = static_cast<float>(_face->face->glyph->metrics.horiAdvance) / _face->face->units_per_EM;
    return entry->second;
}

GlyphField Font::Rasterize(char32_t code) const
{
    // The steps below depend on their order: load the outline, render it plainly, then turn that
    // bitmap into a field. A character without an outline, such as a space, gives an empty field.
    const FT_GlyphSlot slot = _face->face->glyph;
    // Measuring distances on a plain rendering is many times faster than on the curves.
    if (FT_Load_Char(_face->face, code, FT_LOAD_NO_HINTING) || slot->outline.n_points == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphField field{
        static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left, slot->bitmap_top, {}};
    for (int y = 0; y < field.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so each is copied by
        // itself.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        field.distances.insert(field.distances.end(), row, row + field.width);
    }
    return field;
}

} // namespace engine
