#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// Where a partly filled image starts. `Clockwise` sweeps round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// Shows a sprite, or a flat colour when it has none. A sprite with a border is stretched as a nine-slice.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// The colour that a grey shape of the kit takes on, keeping its outline and gloss; clear for none.
    Color Paint() const { return _paint; }
    void SetPaint(Color paint) { _paint = paint; }
    /// A nine-slice shrinks to its fill, keeping its ends; anything else is cut off.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter) override;

private:
    bool IsSliced() const;
    Rect PictureRect() const;
    Rect FilledPart(const Rect& rect) const;
    void DrawSweep(Painter& painter, const Rect& rect) const;
    void DrawPicture(Painter& painter, const Rect& rect) const;
    void DrawSlices(Painter& painter, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
    Color _paint = Color::Clear();
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _borderScale = 1;
    bool _preserveAspect = false;
};

} // namespace engine
