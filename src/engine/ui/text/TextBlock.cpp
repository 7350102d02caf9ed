/*
 * Breaks letters into lines and works out where each one is drawn. The constructor first computes
 * all advances, which line breaking and widths rely on, then alternates between finding a line's
 * end and adding the line, which grows `_size` downwards. `Place` later walks the stored lines to
 * give pen positions for an area, without breaking them again.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/Font.h"

#include <numeric>

namespace engine {
namespace {

constexpr float kTracking = 0.012f;     // ems; makes room for the thickened faces
constexpr float kBoldTracking = 0.035f; // ems
constexpr float kTolerance = 0.01f;     // a text must fit a rectangle made to its own preferred width

bool IsBlank(const Letter& letter)
{
    return letter.code == ' ' || letter.code == '\n';
}

} // namespace

TextBlock::TextBlock(const Font& font, std::span<const Letter> letters, const Settings& settings)
    : _fontSize(settings.fontSize)
{
    for (const Letter& letter : letters) {
        const float ems =
            letter.code < ' ' ? 0 : font.Advance(letter.code) + (letter.isBold ? kBoldTracking : kTracking);
        _advances.push_back(ems * letter.scale * _fontSize);
    }
    std::size_t begin = 0;
    // Runs once even without letters, so an empty text is still one line high. A line break at the
    // very end opens no further line.
    do {
        const std::size_t end = FindLineEnd(letters, begin, settings.wrapWidth);
        AddLine(letters, begin, end, settings.lineSpacing);
        begin = end;
    } while (begin < letters.size());
}

bool TextBlock::Fits(Vector2 size) const
{
    return !_splitsWord && _size.x <= size.x + kTolerance && _size.y <= size.y + kTolerance;
}

std::vector<Vector2> TextBlock::Place(const Rect& area, Vector2 alignment) const
{
    // The area's y points up. A block 40 high in an area 100 high has its top at 100 for alignment
    // 1 and at 40 for alignment 0.
    const float top = area.y + (area.height - _size.y) * alignment.y + _size.y;
    std::vector<Vector2> pens;
    Vector2 pen;
    for (const Line& line : _lines) {
        pen = {area.x + (area.width - line.width) * alignment.x, top - line.baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pens.push_back(pen);
            pen.x += _advances[i];
        }
    }
    // The extra point follows the last letter, blanks included. A block without lines gives just
    // this one, at zero.
    pens.push_back(pen);
    return pens;
}

// Returns where the next line begins, which lies past `begin` as long as letters remain; the
// constructor's loop relies on this to end.
std::size_t TextBlock::FindLineEnd(std::span<const Letter> letters, std::size_t begin, float wrapWidth)
{
    float width = 0;
    std::size_t wordStart = begin;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].code == '\n')
            return i + 1;
        width += _advances[i];
        // A blank adds to the width but never causes a break, so spaces may hang over the edge.
        if (IsBlank(letters[i])) {
            wordStart = i + 1;
        } else if (width > wrapWidth + kTolerance && i > begin) {
            // With advances of 1 and a wrap width of 3, "aa bbb" breaks before "bbb", but "aaaa"
            // has no earlier word to break after and is split before its fourth letter.
            _splitsWord |= wordStart == begin;
            return wordStart == begin ? i : wordStart;
        }
    }
    return letters.size();
}

void TextBlock::AddLine(std::span<const Letter> letters, std::size_t begin, std::size_t end, float lineSpacing)
{
    std::size_t inkEnd = end;
    // Blanks at the end count for neither width nor line height, yet the line keeps them in its
    // range so that `Place` gives every letter a pen.
    while (inkEnd > begin && IsBlank(letters[inkEnd - 1]))
        --inkEnd;
    const auto ink = letters.subspan(begin, inkEnd - begin);
    // The largest visible letter sets the line's height; a blank line takes the plain font size.
    const float size = _fontSize * (ink.empty() ? 1 : std::ranges::max(ink, {}, &Letter::scale).scale);
    const float leading = _lines.empty() ? 0 : (lineSpacing - 1) * (Font::kAscent + Font::kDescent);

    const float width = std::accumulate(_advances.begin() + begin, _advances.begin() + inkEnd, 0.0f);
    // At size 100 and line spacing 1 the first baseline is at 95 and the block 117 high, so the
    // second baseline is at 212. Extra spacing goes above each line but the first.
    const float baseline = _size.y + (leading + Font::kAscent) * size;
    _lines.push_back({begin, end, width, baseline});
    _size = {std::max(_size.x, width), baseline + Font::kDescent * size};
}

} // namespace engine
