/*
 * Turns an animator state's enter and exit calls into start and finish events that carry its id.
 * Both calls run the same coroutine, and _isActive holds the direction of the latest one.
 */
#include "motion/animation/AnimationBehaviour.h"

#include "engine/animation/Animator.h"

namespace game {

REGISTER_TYPES(AnimationBehaviour);

void AnimationBehaviour::Describe(TypeBuilder<AnimationBehaviour>& type)
{
    type.Field("_id", &AnimationBehaviour::_id).Shorthand("_id");
}

void AnimationBehaviour::OnStateEnter(Animator& animator, int layer)
{
    ReportFade(&animator, layer, true).Forget();
}

void AnimationBehaviour::OnStateExit(Animator& animator, int layer)
{
    ReportFade(&animator, layer, false).Forget();
}

Async<> AnimationBehaviour::ReportFade(Ref<Animator> animator, int layer, bool isEntering)
{
    // Also ends the wait of an opposite fade still under way. If an exit begins during the enter
    // fade, this becomes false, the enter's wait stops and its finish event is not raised.
    _isActive = isEntering;
    (isEntering ? OnAnimationStartEnter : OnAnimationStartExit).Raise(_id, layer);
    co_await WaitWhile([&] { return animator && animator->IsInTransition() && _isActive == isEntering; });
    // Tested again because the wait also ends when the animator is gone or the direction has
    // changed, and neither is a finished fade.
    if (animator && _isActive == isEntering)
        (isEntering ? OnAnimationFinishEnter : OnAnimationFinishExit).Raise(_id, layer);
}

} // namespace game
