#pragma once

#include "engine/Core.h"
#include "engine/animation/AnimatorParameter.h"

namespace engine {
class Animator;
class Container;
} // namespace engine

namespace game {

class AnimationBehaviour;

/// The game's handle on an animator: sets its parameters and passes on, by id, what its states report.
class AnimationsController : public Component {
public:
    static void Describe(TypeBuilder<AnimationsController>& type);
    void Construct(Container& objectResolver);

    void SetTrigger(AnimatorParameter name);
    void SetValue(AnimatorParameter name, bool value);
    void SetValue(AnimatorParameter name, int value);
    void SetValue(AnimatorParameter name, float value);

    Event<std::string> OnAnimationStartEnter;
    Event<std::string> OnAnimationFinishEnter;
    Event<std::string> OnAnimationStartExit;
    Event<std::string> OnAnimationFinishExit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Relay(Event<std::string, int>& from, Event<std::string>& to);

    Ref<Animator> _animator;
    std::vector<std::shared_ptr<AnimationBehaviour>> _animationsBehaviours;
    Ref<Container> _objectResolver;
};

} // namespace game
