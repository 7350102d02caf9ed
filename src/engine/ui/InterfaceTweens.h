#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Tween TweenAnchoredPosition(Ref<RectTransform> target, Vector2 to, float duration);
/// Moves along one axis and leaves the other to whoever else moves it.
Tween TweenAnchoredPositionAxis(Ref<RectTransform> target, Axis axis, float to, float duration);
Tween TweenSizeDelta(Ref<RectTransform> target, Vector2 to, float duration);

Tween TweenColor(Ref<Graphic> target, Color to, float duration);
Tween TweenFade(Ref<Graphic> target, float alpha, float duration);
Tween TweenFade(Ref<CanvasGroup> target, float alpha, float duration);
Tween TweenFill(Ref<Image> target, float amount, float duration);

} // namespace engine
