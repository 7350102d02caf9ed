#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/text/RichText.h"

#include <span>

namespace engine {

class Font;

/// Letters broken into lines at one font size.
class TextBlock {
public:
    struct Settings {
        float fontSize = 0;
        float wrapWidth = kInfinity;
        float lineSpacing = 1;
    };

    TextBlock() = default;
    TextBlock(const Font& font, std::span<const Letter> letters, const Settings& settings);

    float FontSize() const { return _fontSize; }
    Vector2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Whether the block lies within the size with every word in one piece.
    bool Fits(Vector2 size) const;

    /// Where each letter starts on its baseline, and one more point for the end of the text.
    std::vector<Vector2> Place(const Rect& area, Vector2 alignment) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;    // without the spaces at its end
        float baseline = 0; // below the top of the block
    };

    std::size_t FindLineEnd(std::span<const Letter> letters, std::size_t begin, float wrapWidth);
    void AddLine(std::span<const Letter> letters, std::size_t begin, std::size_t end, float lineSpacing);

    float _fontSize = 0;
    Vector2 _size;
    bool _splitsWord = false;
    std::vector<float> _advances;
    std::vector<Line> _lines;
};

} // namespace engine
