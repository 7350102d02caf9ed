/*
 * Builds tweens that animate interface properties, pairing a getter and a setter of the target
 * with an end value and a duration. Whole properties go to TweenProperty as member functions,
 * while a single axis goes through TweenValue with closures of its own.
 */
#include "engine/ui/InterfaceTweens.h"

namespace engine {

Tween TweenAnchoredPosition(Ref<RectTransform> target, Vector2 to, float duration)
{
    return TweenProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween TweenAnchoredPositionAxis(Ref<RectTransform> target, Axis axis, float to, float duration)
{
    // Reads the whole position afresh at every call and replaces one component, so a tween running
    // on the other axis keeps its progress. Writing back a position captured at the start would
    // undo it.
    const auto set = [=](float value) {
        Vector2 position = target->AnchoredPosition();
        position[axis] = value;
        target->SetAnchoredPosition(position);
    };
    return TweenValue(target, [=] { return target->AnchoredPosition()[axis]; }, set, to, duration);
}

Tween TweenSizeDelta(Ref<RectTransform> target, Vector2 to, float duration)
{
    return TweenProperty(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween TweenColor(Ref<Graphic> target, Color to, float duration)
{
    return TweenProperty(target, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween TweenFade(Ref<Graphic> target, float alpha, float duration)
{
    return TweenProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween TweenFade(Ref<CanvasGroup> target, float alpha, float duration)
{
    return TweenProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween TweenFill(Ref<Image> target, float amount, float duration)
{
    return TweenProperty(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

} // namespace engine
