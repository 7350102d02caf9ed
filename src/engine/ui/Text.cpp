/*
 * Parses text into letters, sets them in lines inside the rectangle and draws them as quads from
 * distance-field glyphs. The letters and their setting are built when first needed and kept until
 * Reflow drops them, so whatever changes parsing or line breaking must go through it. GetSetting
 * notices a changed rectangle by itself. Style, dilation and the number of visible characters are
 * read at each draw and need no reflow.
 */
#include "engine/ui/Text.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/GlyphCache.h"

namespace engine {
namespace {

// All in ems.
constexpr float kBoldWeight = 0.014f;
constexpr float kDilateWeight = 0.1f;
constexpr float kSoftEdge = 0.04f;
constexpr float kCapitalHeight = 0.73f;
constexpr Rect kCaret{0.02f, -0.12f, 0.08f, 0.97f};

constexpr int kAutoSizeSteps = 7;

/// The value of a distance field that many ems outside its glyph.
float FieldLevel(float distance)
{
    // The outline itself lies at 0.5, and the field falls to 0 at the full spread, so greater
    // distances cannot be told apart.
    return 0.5f - 0.5f * distance / Font::kSpread;
}

/// Leaves out the part of the glyph's spread that nothing reaches.
Glyph Trimmed(const Glyph& glyph, float reach, float drop)
{
    const Vector2 high(std::max(Font::kSpread - reach, 0.0f));
    // The shadow hangs below the glyph, so less is cut from the bottom than from the other sides.
    const Vector2 low(high.x, std::max(high.y - drop, 0.0f));
    const Rect& uv = glyph.patch.uv;
    const Vector2 uvPerEm = uv.Size() / glyph.box.Size();
    // The patch and the box lose the same share, which keeps the glyph at its scale and place.
    return {{glyph.patch.texture, Rect::FromMinMax(uv.Min() + low * uvPerEm, uv.Max() - high * uvPerEm)},
            Rect::FromMinMax(glyph.box.Min() + low, glyph.box.Max() - high)};
}

Rect AtPen(const Rect& ems, Vector2 pen, float fontSize)
{
    return Rect::FromMinMax(pen + ems.Min() * fontSize, pen + ems.Max() * fontSize);
}

void DrawOutline(Painter& painter, const Glyph& glyph, Vector2 pen, float size, float weight, const TextStyle& style,
                 float alpha)
{
    const Glyph part = Trimmed(glyph, weight + style.outline + kSoftEdge, style.shadow);
    // Turns the shadow's length from ems into texture coordinates.
    const float drop = style.shadow * glyph.patch.uv.height / glyph.box.height;
    painter.AddQuad(AtPen(part.box, pen, size), part.patch,
                    Shading::Outline(FieldLevel(weight + style.outline), FieldLevel(weight), drop),
                    style.outlineColor.WithAlpha(style.outlineColor.a * alpha));
}

void DrawFace(Painter& painter, const Glyph& glyph, Vector2 pen, float size, float weight, const TextStyle& style,
              Color color)
{
    const Glyph part = Trimmed(glyph, weight + kSoftEdge, 0);
    // Blends from the bottom colour at the baseline to the top colour at the height of a capital.
    const auto colorAt = [&](float y) { return color * Lerp(style.bottomColor, style.topColor, y / kCapitalHeight); };
    painter.AddQuad(AtPen(part.box, pen, size), part.patch, Shading::Face(FieldLevel(weight)), colorAt(part.box.y),
                    colorAt(part.box.Max().y));
}

} // namespace

REGISTER_TYPES(Text);

void Text::Describe(TypeBuilder<Text>& type)
{
    type.Field("_text", &Text::_text)
        .Field("_style", &Text::_style)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_minFontSize", &Text::_minFontSize)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_dilate", &Text::_dilate)
        .Field("_alignment", &Text::_alignment)
        .Field("_wrap", &Text::_wrap)
        .Field("_autoSize", &Text::_autoSize)
        .Field("_richText", &Text::_richText)
        .Shorthand("_text");
}

float Text::PreferredWidth() const
{
    return Break(_fontSize, kInfinity).Size().x;
}

float Text::PreferredHeight() const
{
    return Break(_fontSize, GetRectTransform().Size().x).Size().y;
}

std::optional<float> Text::PreferredSize(Axis axis) const
{
    return axis == Horizontal ? PreferredWidth() : PreferredHeight();
}

void Text::Draw(Painter& painter)
{
    if (_style && _style->outline + _style->shadow > 0)
        DrawLayer(painter, *_style, Layer::Outline);
    if (_style)
        DrawLayer(painter, *_style, Layer::Face);
    else
        DrawLayer(painter, TextStyle(), Layer::Face);
    if (_caret)
        DrawCaret(painter, *_caret);
}

void Text::Reflow()
{
    // Letters go as well as the setting, since rich text is parsed with the font size.
    _letters.reset();
    _setting.reset();
    MarkLayoutDirty();
}

const std::vector<Letter>& Text::Letters() const
{
    if (!_letters)
        _letters = _richText ? ParseRichText(_text, _fontSize) : ParsePlainText(_text);
    return *_letters;
}

const Text::Setting& Text::GetSetting() const
{
    const Rect area = GetRectTransform().LocalRect();
    // Comparing the area catches a resize or a new pivot, neither of which calls Reflow.
    if (!_setting || _setting->area != area) {
        _setting = Setting{area, BreakToFit(area.Size()), {}};
        _setting->pens = _setting->block.Place(area, AlignmentPoint(_alignment));
    }
    return *_setting;
}

TextBlock Text::Break(float fontSize, float width) const
{
    return {GetSystem<GlyphCache>().GetFont(), Letters(), {fontSize, _wrap ? width : kInfinity, _lineSpacing}};
}

TextBlock Text::BreakToFit(Vector2 size) const
{
    TextBlock block = Break(_fontSize, size.x);
    if (!_autoSize || block.Fits(size))
        return block;

    // Keeps the search in order when the smallest size is above the font size.
    float fitting = std::min(_minFontSize, _fontSize);
    float tooLarge = _fontSize;
    // Halves the range at each step: from 30 to 44 it tries 37 first, and after seven steps the
    // two ends are about 0.11 apart.
    for (int step = 0; step < kAutoSizeSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Break(middle, size.x).Fits(size) ? fitting : tooLarge) = middle;
    }
    // Takes the lower end, which has been seen to fit unless it is still the smallest size; at
    // that size the text may overflow.
    return Break(fitting, size.x);
}

// All outlines go down before any face, or each would cut into the letter before it.
void Text::DrawLayer(Painter& painter, const TextStyle& style, Layer layer) const
{
    const Setting& setting = GetSetting();
    const std::vector<Letter>& letters = Letters();
    GlyphCache& glyphs = GetSystem<GlyphCache>();
    // Only drawing is cut short; the setting holds all letters, so the visible ones stay put as
    // more appear.
    const int count = std::min(CharacterCount(), _maxVisibleCharacters);
    for (int i = 0; i < count; ++i) {
        const Letter& letter = letters[i];
        const Glyph& glyph = glyphs.Find(letter.code);
        const float alpha = Alpha() * letter.alpha * (letter.color ? letter.color->a : 1);
        if (!glyph.patch.texture || alpha <= 0)
            continue;
        const float size = setting.block.FontSize() * letter.scale;
        const float weight = style.weight + _dilate * kDilateWeight + (letter.isBold ? kBoldWeight : 0);
        if (layer == Layer::Outline)
            DrawOutline(painter, glyph, setting.pens[i], size, weight, style, alpha);
        else
            DrawFace(painter, glyph, setting.pens[i], size, weight, style,
                     letter.color.value_or(GetColor()).WithAlpha(alpha));
    }
}

void Text::DrawCaret(Painter& painter, int caret) const
{
    // The caret may stand after the last letter, so there must be one more pen than there are
    // letters, even for empty text.
    const Vector2 pen = GetSetting().pens[Clamp(caret, 0, CharacterCount())];
    painter.AddQuad(AtPen(kCaret, pen, FittedFontSize()), {}, Shading::Solid(), GetColor());
}

} // namespace engine
