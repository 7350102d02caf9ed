#pragma once

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/text/Font.h"

namespace engine {

struct Glyph {
    /// Has no texture for a blank.
    Patch patch;
    /// In ems from the pen, with the font's spread all round.
    Rect box;
};

/// Holds the game's font and puts its characters into the atlas as they are first drawn.
class GlyphCache : public System {
public:
    /// Raises a `ContentError` naming the font when it is missing or damaged.
    GlyphCache();

    /// "lettering.otf", beside the content folder.
    static std::filesystem::path FontFile();

    const Font& GetFont() const { return _font; }
    const Glyph& Find(char32_t code);

private:
    Font _font;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine
