#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serial/Json.h"

namespace engine {

class AnimationClip;
class StateBehaviour;

/// One test of a parameter: "Attack", "!Agro", "Movement Velocity > 0.1".
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    bool Accepts(float value) const;

    AnimatorParameter parameter;
    Test test = Test::NotEqual;
    float operand = 0.0f;
};

/// A way into a state.
struct AnimatorTransition {
    /// Conditions joined by "&&", in alternatives joined by "||".
    using Alternatives = std::vector<std::vector<AnimatorCondition>>;

    static void Describe(TypeBuilder<AnimatorTransition>& type);

    Alternatives when{{}};
    float after = 0.0f; // the share of the present clip that must have played
    std::optional<float> fade;
};

/// By the name of the state that they lead to, in the order they are tried.
using AnimatorTransitions = OrderedMap<std::string, AnimatorTransition>;

/// One thing that a model can be doing.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::vector<std::shared_ptr<StateBehaviour>> CreateBehaviours() const;

    std::shared_ptr<AnimationClip> clip;                         // none shows the rest pose
    OrderedMap<std::string, std::shared_ptr<AnimationClip>> mix; // added on top, each weighted by a parameter
    float speed = 1.0f;
    std::optional<float> fade; // seconds that it takes to enter
    AnimatorTransitions to;
    std::string next;     // entered when the clip ends
    bool isFinal = false; // the transitions from any state do not apply
    Json behaviours;
};

/// The states of a kind of model and the ways between them. The first state is the default, unless one is named.
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::size_t StateCount() const { return _states.size(); }
    const AnimatorState& StateAt(std::size_t index) const { return _states.begin()[index].second; }
    const std::string& NameOf(std::size_t index) const { return _states.begin()[index].first; }
    /// Raises an `Error` for a name that no state has.
    std::size_t IndexOf(std::string_view state) const;
    std::size_t DefaultState() const { return _default.empty() ? 0 : IndexOf(_default); }

    const AnimatorTransitions& FromAnyState() const { return _any; }
    float DefaultFade() const { return _fade; }

    /// A clip by its own name or by that of its state; null if there is none.
    const AnimationClip* FindClip(std::string_view name) const;

private:
    void CheckStateNames() const;

    OrderedMap<std::string, AnimatorState> _states;
    AnimatorTransitions _any;
    std::string _default;
    float _fade = 0.1f; // seconds
};

} // namespace engine
