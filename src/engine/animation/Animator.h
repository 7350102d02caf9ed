#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Poser.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class AnimatorController;
struct AnimatorCondition;
struct AnimatorTransition;

/// Plays a controller's states on the parts below its object, following the parameters that the game sets.
/// Disabling it pauses it; deactivating its object also starts it over, unless it is told to keep its state.
class Animator : public Poser {
public:
    Animator() : Poser(Stage::Clips) {}

    static void Describe(TypeBuilder<Animator>& type);

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(AnimatorParameter name)
    {
        _parameters[name] = {.value = 1.0f, .isTrigger = true};
        ++_parameterChanges;
    }
    void ResetTrigger(AnimatorParameter name) { SetFloat(name, 0.0f); }
    void SetBool(AnimatorParameter name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorParameter name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(AnimatorParameter name, float value)
    {
        _parameters[name] = {.value = value};
        ++_parameterChanges;
    }
    /// Moves the parameter one frame's way toward the value, which it nears in about `dampTime` seconds.
    void SetFloat(AnimatorParameter name, float value, float dampTime, float deltaTime);

    bool GetBool(AnimatorParameter name) const { return GetFloat(name) != 0.0f; }
    int GetInteger(AnimatorParameter name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(AnimatorParameter name) const { return _parameters.GetOr(name).value; }

    /// The state being played or faded into; empty before the first frame.
    std::string_view StateName() const;
    bool IsInTransition() const { return _fadeTime < _fadeDuration; }

    /// Jumps into a state, at a share of its clip's length.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    /// Forgets the state and all parameters, and returns to the rest pose.
    void Rebind();
    /// Does a frame's work now.
    void Advance(float deltaTime);

    /// One of the controller's clips, by its own name or its state's; null if there is none.
    const AnimationClip* FindClip(std::string_view name) const;
    /// Shows one moment of a clip, without events, until the animator next poses the model.
    void Sample(const AnimationClip& clip, float time);

    /// This animator's own copies, in the order of the states. They last as long as it keeps its controller.
    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviours()
    {
        std::vector<std::shared_ptr<T>> found;
        for (const BoundState& state : States()) {
            for (const auto& behaviour : state.behaviours) {
                if (auto match = Cast<T>(behaviour))
                    found.push_back(std::move(match));
            }
        }
        return found;
    }

private:
    struct Parameter {
        float value = 0.0f;
        float velocity = 0.0f;
        bool isTrigger = false;
    };

    struct BoundState {
        Rig::BoundClip clip;
        std::vector<std::pair<AnimatorParameter, Rig::BoundClip>> mix;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    using Conditions = std::vector<AnimatorCondition>;

    void OnEnable() override;
    void OnDisable() override;
    void Pose() override;

    Rig& GetRig();
    const std::vector<BoundState>& States();
    void BindStates();
    void Forget();

    void FollowTransitions(std::size_t current);
    bool TryTransitions(const OrderedMap<std::string, AnimatorTransition>& transitions, bool& isSettled);
    bool Holds(const Conditions& conditions) const;
    bool UseUpTriggers(const Conditions& conditions);
    void FadeTo(std::size_t state, std::optional<float> fade);
    void Enter(std::size_t state, float fade, float normalizedTime = 0.0f);
    void Tell(std::size_t state, void (StateBehaviour::*message)(Animator&, int));
    void ShowPose(std::size_t state);

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1.0f;
    bool _isUnscaled = false;
    bool _keepStateOnDisable = false;

    std::optional<Rig> _rig;
    std::vector<BoundState> _states;
    OrderedMap<AnimatorParameter, Parameter> _parameters;
    std::uint64_t _parameterChanges = 0;
    /// A state in which, with the parameters as they were, no transition could be taken however far the clip played.
    std::optional<std::pair<std::size_t, std::uint64_t>> _settled;
    std::optional<std::size_t> _current;
    Playhead _playhead;
    float _mixTime = 0.0f;
    float _fadeTime = 0.0f;
    float _fadeDuration = 0.0f;
};

} // namespace engine
