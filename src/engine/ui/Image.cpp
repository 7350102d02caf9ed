/*
 * Draws a sprite or a flat colour into the object's rectangle, whole or partly filled. Draw first
 * settles the picture's rectangle, then chooses how to cut it: by shrinking the rectangle, by
 * clipping, or by a sweep of wedges. Each way ends in DrawPicture, which adds one quad, or nine
 * for a sprite with borders.
 */
#include "engine/ui/Image.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/VectorSprite.h"

namespace engine {
namespace {

// A vector sprite supplies a patch to suit the pixel density; for other sprites the density makes
// no difference.
Patch PatchOf(const Sprite& sprite, float pixelsPerUnit)
{
    if (const auto* drawing = Cast<VectorSprite>(&sprite))
        return drawing->PatchFor(pixelsPerUnit);
    return {sprite.GetTexture().get(), sprite.Uv()};
}

/// The corners along the diagonal of a rectangle cut into nine.
std::array<Vector2, 4> SliceLines(const Rect& rect, Vector2 lowBorder, Vector2 highBorder)
{
    return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

// Column and row run from 0 to 2, since the line after each is read too.
Rect Slice(const std::array<Vector2, 4>& lines, int column, int row)
{
    return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

} // namespace

REGISTER_TYPES(Image);

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Field("_sprite", &Image::_sprite)
        .Field("_paint", &Image::_paint)
        .Field("_fillAmount", &Image::_fillAmount)
        .Field("_fillFrom", &Image::_fillFrom)
        .Field("_borderScale", &Image::_borderScale)
        .Field("_preserveAspect", &Image::_preserveAspect)
        .Shorthand("_sprite");
}

void Image::SetNativeSize()
{
    // Without a sprite the rectangle keeps its size.
    if (_sprite)
        GetRectTransform().SetSize(_sprite->Size());
}

void Image::Draw(Painter& painter)
{
    const Rect rect = PictureRect();
    if (_fillAmount >= 1) {
        DrawPicture(painter, rect);
    } else if (_fillFrom == FillFrom::Clockwise) {
        DrawSweep(painter, rect);
    } else if (!_sprite || IsSliced()) {
        // These may simply be drawn smaller: a flat colour has nothing to squash, and a nine-slice
        // keeps its borders.
        DrawPicture(painter, FilledPart(rect));
    } else {
        // The scope ends the clip with this block, so that it does not reach what is drawn next.
        const Painter::ClipScope scope(painter);
        painter.Clip(FilledPart(rect));
        DrawPicture(painter, rect);
    }
}

bool Image::IsSliced() const
{
    // Needs a sprite, so callers rule out a missing one first.
    const SpriteBorder& border = _sprite->Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

Rect Image::PictureRect() const
{
    const Rect rect = GetRectTransform().LocalRect();
    if (!_preserveAspect || !_sprite)
        return rect;
    // The smaller scale fits the sprite inside. One of 50 by 50 in a rectangle of 200 by 100 has
    // scales 4 and 2, and is shown at 100 by 100 in the middle.
    const Vector2 scales = rect.Size() / _sprite->Size();
    const Vector2 half = _sprite->Size() * std::min(scales.x, scales.y) * 0.5f;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(const Rect& rect) const
{
    const Axis axis = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Right ? Horizontal : Vertical;
    Vector2 empty;
    // With a fill of 0.25 from the left, 150 of 200 units are empty and the right edge moves in by
    // that much.
    empty[axis] = rect.Size()[axis] * (1 - _fillAmount);
    if (_fillFrom == FillFrom::Left || _fillFrom == FillFrom::Bottom)
        return Rect::FromMinMax(rect.Min(), rect.Max() - empty);
    return Rect::FromMinMax(rect.Min() + empty, rect.Max());
}

// Each half is a wedge between two clips.
void Image::DrawSweep(Painter& painter, const Rect& rect) const
{
    // Two clips can bound at most half a turn, hence two passes. A fill of 0.75 draws the whole
    // right half first, then the lower left quarter.
    for (const float start : {0.0f, 0.5f}) {
        if (_fillAmount <= start)
            return;
        const float endAngle = std::min(_fillAmount, start + 0.5f) * 2 * kPi;
        const Painter::ClipScope scope(painter);
        painter.Clip(rect.Center(), {start == 0 ? 1 : -1, 0});
        painter.Clip(rect.Center(), {-std::cos(endAngle), std::sin(endAngle)});
        DrawPicture(painter, rect);
    }
}

void Image::DrawPicture(Painter& painter, const Rect& rect) const
{
    // Also keeps the slicing below from working with an empty or inverted rectangle.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    if (!_sprite) {
        painter.AddQuad(rect, {}, Shading::Solid(), GetColor());
    } else if (IsSliced()) {
        DrawSlices(painter, rect);
    } else {
        const Vector2 stretch = rect.Size() / _sprite->Size();
        // The axis stretched most sets the density, so that the picture has detail enough both
        // ways.
        const Patch patch = PatchOf(*_sprite, painter.PixelsPerUnit() * std::max(stretch.x, stretch.y));
        painter.AddQuad(rect, patch, Shading::Picture(_paint), GetColor());
    }
}

void Image::DrawSlices(Painter& painter, const Rect& rect) const
{
    const SpriteBorder& border = _sprite->Border();
    const Vector2 low(border.left, border.bottom);
    const Vector2 high(border.right, border.top);
    // Borders that do not fit shrink. Those of a low rectangle shrink both ways, so that its corners stay round.
    Vector2 scale = glm::min(rect.Size() / (low + high), _borderScale);
    // With borders of 20 on every side, a rectangle of 100 by 20 has room for only half their
    // height, so the side borders shrink to 10 as well. A narrow rectangle leaves the vertical
    // scale alone.
    scale.x = std::min(scale.x, scale.y);

    const Patch patch = PatchOf(*_sprite, painter.PixelsPerUnit() * scale.y);
    const Vector2 uvPerUnit = patch.uv.Size() / _sprite->Size();
    const auto lines = SliceLines(rect, low * scale, high * scale);
    // Texture borders are not multiplied by scale: a shrunken border still shows its whole part of
    // the picture.
    const auto uvLines = SliceLines(patch.uv, low * uvPerUnit, high * uvPerUnit);
    const Shading shading = Shading::Picture(_paint);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.AddQuad(Slice(lines, column, row), {patch.texture, Slice(uvLines, column, row)}, shading,
                            GetColor());
}

} // namespace engine
