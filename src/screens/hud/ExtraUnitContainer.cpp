/*
 * Scales a card up from nothing or down to nothing in unscaled time, so that both go on while game
 * time stands still.
 */
#include "screens/hud/ExtraUnitContainer.h"

#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

constexpr float kGrowDuration = 0.2f;
constexpr float kShrinkDuration = 0.4f;

} // namespace

REGISTER_TYPES(ExtraUnitContainer);

void ExtraUnitContainer::Hide()
{
    _tween.Kill();
    _tween = TweenScale(GetTransform(), kZero, kShrinkDuration).SetEase(Ease::OutSine).SetUnscaled();
}

Async<> ExtraUnitContainer::Grow()
{
    const Ref<Transform> transform = GetTransform();
    const Vector3 position = transform->LocalPosition();
    _tween.Kill();
    transform->SetLocalScale(kZero);
    transform->SetLocalPosition({position.x, position.y, 0});
    co_await NextFrame();
    // Another tween may have started during the frame of waiting; it is stopped so that just one
    // drives the scale.
    _tween.Kill();
    _tween = TweenScale(transform, kOne, kGrowDuration).SetEase(Ease::Linear).SetUnscaled();
}

} // namespace game
