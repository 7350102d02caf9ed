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
    GlyphCache();

    const Font& GetFont() const { return _font; }
    const Glyph& Find(char32_t code);

private:
    Font _font;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine
