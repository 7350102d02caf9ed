#pragma once

#include "engine/Core.h"
#include "engine/animation/StateBehaviour.h"

namespace game {

/// Reports, by an id, when the fade into or out of its animator state begins and ends.
class AnimationBehaviour : public StateBehaviour {
public:
    using StateEvent = Event<std::string, int>; // the id and the layer

    static void Describe(TypeBuilder<AnimationBehaviour>& type);

    const std::string& Id() const { return _id; }

    void OnStateEnter(Animator& animator, int layer) override;
    void OnStateExit(Animator& animator, int layer) override;

    StateEvent OnAnimationStartEnter;
    StateEvent OnAnimationFinishEnter;
    StateEvent OnAnimationStartExit;
    StateEvent OnAnimationFinishExit;

private:
    /// Says nothing if the fade is turned round before it ends.
    Async<> ReportFade(Ref<Animator> animator, int layer, bool isEntering);

    std::string _id;
    bool _isActive = false;
};

} // namespace game
