/*
 * Stands between game code and an animator. Parameters go straight through to it, while events
 * come back from the behaviours on its states and are raised again here with the id alone.
 * Subscriptions last from OnEnable to OnDisable.
 */
#include "motion/animation/AnimationsController.h"

#include "engine/animation/Animator.h"
#include "engine/inject/Container.h"
#include "motion/animation/AnimationBehaviour.h"

namespace game {

REGISTER_TYPES(AnimationsController);

void AnimationsController::Describe(TypeBuilder<AnimationsController>& type)
{
    type.Field("_animator", &AnimationsController::_animator).Shorthand("_animator");
}

void AnimationsController::Construct(Container& objectResolver)
{
    // Has to run before OnEnable, which uses the container for each behaviour it finds.
    _objectResolver = &objectResolver;
}

void AnimationsController::SetTrigger(AnimatorParameter name)
{
    _animator->SetTrigger(name);
}

// The argument's type picks the overload, and with it the kind of animator parameter that is set.
// A double such as 0.5 is ambiguous between the three; write 0.5f.
void AnimationsController::SetValue(AnimatorParameter name, bool value)
{
    _animator->SetBool(name, value);
}

void AnimationsController::SetValue(AnimatorParameter name, int value)
{
    _animator->SetInteger(name, value);
}

void AnimationsController::SetValue(AnimatorParameter name, float value)
{
    _animator->SetFloat(name, value);
}

void AnimationsController::OnEnable()
{
    // Fetched anew on each enabling, and kept so that OnDisable can unsubscribe from exactly these
    // behaviours.
    _animationsBehaviours = _animator->GetBehaviours<AnimationBehaviour>();
    for (const Ref<AnimationBehaviour> behaviour : _animationsBehaviours) {
        _objectResolver->Inject(behaviour);
        Relay(behaviour->OnAnimationStartEnter, OnAnimationStartEnter);
        Relay(behaviour->OnAnimationFinishEnter, OnAnimationFinishEnter);
        Relay(behaviour->OnAnimationStartExit, OnAnimationStartExit);
        Relay(behaviour->OnAnimationFinishExit, OnAnimationFinishExit);
    }
}

void AnimationsController::OnDisable()
{
    // The exchange empties the member and lets the loop walk the old list. Without the
    // unsubscribing, enabling again would relay each event twice.
    for (const auto& behaviour : std::exchange(_animationsBehaviours, {})) {
        behaviour->OnAnimationStartEnter.UnsubscribeAll(this);
        behaviour->OnAnimationFinishEnter.UnsubscribeAll(this);
        behaviour->OnAnimationStartExit.UnsubscribeAll(this);
        behaviour->OnAnimationFinishExit.UnsubscribeAll(this);
    }
}

void AnimationsController::Relay(Event<std::string, int>& from, Event<std::string>& to)
{
    // Drops the layer, so listeners cannot tell two layers with the same id apart. The captured
    // reference is to an event of this controller, so the subscription must not outlive it;
    // subscribing under this lets OnDisable remove it.
    from.Subscribe(this, [&to](const std::string& id, int) { to.Raise(id); });
}

} // namespace game
