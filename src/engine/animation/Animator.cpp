/*
 * Each frame `Pose` hands the elapsed time to `Advance`, which picks the state, moves the clocks
 * on, blends the pose in the rig and then fires the clip's cues. A state is known by its index,
 * which means the same in the controller and in `_states`, the clips and behaviours bound for this
 * animator. Whatever writes a parameter must also raise `_parameterChanges`, because transitions
 * are not tried again while that count stands still. Entering a state runs behaviours that may
 * call back in here, so `_current` is tested again after it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER_TYPES(Animator);

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Field("_controller", &Animator::_controller)
        .Field("_speed", &Animator::_speed)
        .Field("_isUnscaled", &Animator::_isUnscaled)
        .Field("_keepStateOnDisable", &Animator::_keepStateOnDisable)
        .Shorthand("_controller");
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    // The state index and the bound states belong to the old controller, so both go before the new
    // one is stored. The new states are bound when they are first needed.
    Rebind();
    _states.clear();
    _controller = std::move(controller);
}

void Animator::SetFloat(AnimatorParameter name, float value, float dampTime, float deltaTime)
{
    Parameter& parameter = _parameters[name];
    ++_parameterChanges;
    // Without damping the parameter jumps and loses its velocity. With damping but no time passed
    // it keeps its value, so a paused game does not move it.
    if (dampTime <= 0.0f)
        parameter = {.value = value};
    else if (deltaTime > 0.0f)
        parameter.value = SmoothDamp(parameter.value, value, parameter.velocity, dampTime, deltaTime);
}

std::string_view Animator::StateName() const
{
    return _current ? _controller->NameOf(*_current) : std::string_view();
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    if (!_controller)
        throw Error("\"{}\" cannot play \"{}\" without an animator controller", ObjectName(), state);
    // A fade of 0 means that the new state has its full weight at once.
    Enter(_controller->IndexOf(state), 0.0f, normalizedTime);
}

void Animator::Rebind()
{
    Forget();
    GetRig().Begin();
    GetRig().Apply();
}

void Animator::Advance(float deltaTime)
{
    if (!_controller)
        return;
    if (!_current)
        Enter(_controller->DefaultState(), 0.0f);

    // Behaviours, poses and cues all run game code, which may reset this animator at any point.
    if (_current)
        FollowTransitions(*_current);
    // The transition may have told a behaviour that called `Rebind`, which leaves no state to
    // show.
    if (!_current)
        return;

    const float step = deltaTime * _speed;
    // The fade follows the animator's speed alone, while the clips also follow the state's. With a
    // delta of 0.02, a speed of 2 and a state speed of 0.5, the fade moves on by 0.04 and the
    // clips by 0.02.
    const float clipStep = step * _controller->StateAt(*_current).speed;
    _fadeTime += step;
    _mixTime += clipStep;
    _playhead.Advance(clipStep);
    ShowPose(*_current);
    // Cues come after the pose, so they find the model where this frame puts it. A cue may destroy
    // this animator, hence the test before each one.
    while (!IsDestroyed() && _playhead.FireNextCue(*GetGameObject())) {
    }
}

const AnimationClip* Animator::FindClip(std::string_view name) const
{
    return _controller ? _controller->FindClip(name) : nullptr;
}

void Animator::Sample(const AnimationClip& clip, float time)
{
    GetRig().Sample(GetRig().Bind(clip), time);
}

void Animator::OnEnable()
{
    Poser::OnEnable();
    // An object may appear after this frame's animation; it must not be drawn in the pose that it vanished in.
    if (_controller && !_current)
        ShowPose(_controller->DefaultState());
}

void Animator::OnDisable()
{
    Poser::OnDisable();
    // If only the component was disabled, the object is still active and the state is kept, so
    // enabling it resumes where it paused.
    if (!_keepStateOnDisable && !GetGameObject()->IsActiveInHierarchy())
        Forget();
}

void Animator::Pose()
{
    Advance(Time::Delta(_isUnscaled));
}

Rig& Animator::GetRig()
{
    return _rig ? *_rig : _rig.emplace(*GetGameObject());
}

const std::vector<Animator::BoundState>& Animator::States()
{
    // Apart from the first frames, every state is bound: the test is all there is to do.
    if (_controller && _states.size() < _controller->StateCount())
        BindStates();
    return _states;
}

void Animator::BindStates()
{
    // The number of bound states is also the index of the next one to bind, which keeps `_states`
    // in the controller's order.
    while (_controller && _states.size() < _controller->StateCount()) {
        const AnimatorState& state = _controller->StateAt(_states.size());
        BoundState& bound = _states.emplace_back();
        if (state.clip)
            bound.clip = GetRig().Bind(*state.clip);
        for (const auto& [weight, clip] : state.mix)
            bound.mix.emplace_back(weight, GetRig().Bind(*clip));
        bound.behaviours = state.CreateBehaviours();
    }
}

void Animator::Forget()
{
    _parameters.clear();
    // Raising the count, rather than setting it back to zero, is what makes an earlier `_settled`
    // stop matching.
    ++_parameterChanges;
    _current.reset();
    _playhead = {};
    _mixTime = _fadeTime = _fadeDuration = 0.0f;
}

void Animator::FollowTransitions(std::size_t current)
{
    const AnimatorState& state = _controller->StateAt(current);
    // The transitions read only the parameters and the state, and the clip's progress for those that wait for it.
    if (_settled != std::pair(current, _parameterChanges)) {
        bool isSettled = true;
        if (!state.isFinal && TryTransitions(_controller->FromAnyState(), isSettled))
            return;
        if (TryTransitions(state.to, isSettled))
            return;
        if (isSettled)
            _settled.emplace(current, _parameterChanges);
    }
    // A state without a clip has a progress of 1, so it moves on to `next` the first time that no
    // transition is taken.
    if (!state.next.empty() && _playhead.Progress() >= 1.0f)
        FadeTo(_controller->IndexOf(state.next), std::nullopt);
}

bool Animator::TryTransitions(const OrderedMap<std::string, AnimatorTransition>& transitions, bool& isSettled)
{
    for (const auto& [target, transition] : transitions) {
        if (_playhead.Progress() < transition.after) {
            isSettled = false;
            continue;
        }
        // The alternatives are tried in order, and only the triggers of the one that is taken are
        // used up. An empty list of conditions holds.
        for (const Conditions& conditions : transition.when) {
            if (!Holds(conditions))
                continue;
            // Only a trigger restarts the present state: anything else would do so every frame.
            if (UseUpTriggers(conditions) || target != StateName()) {
                FadeTo(_controller->IndexOf(target), transition.fade);
                return true;
            }
        }
    }
    return false;
}

bool Animator::Holds(const Conditions& conditions) const
{
    return std::ranges::all_of(conditions, [this](const AnimatorCondition& condition) {
        return condition.Accepts(GetFloat(condition.parameter));
    });
}

bool Animator::UseUpTriggers(const Conditions& conditions)
{
    bool usedAny = false;
    // There is no early exit, since one transition may wait for several triggers and must use up
    // all of them.
    for (const AnimatorCondition& condition : conditions) {
        if (_parameters.GetOr(condition.parameter).isTrigger) {
            ResetTrigger(condition.parameter);
            usedAny = true;
        }
    }
    return usedAny;
}

void Animator::FadeTo(std::size_t state, std::optional<float> fade)
{
    // The transition's own fade wins, then that of the state being entered, then the controller's.
    // A fade given as 0 counts as given, and cuts.
    Enter(state, fade.value_or(_controller->StateAt(state).fade.value_or(_controller->DefaultFade())));
}

void Animator::Enter(std::size_t state, float fade, float normalizedTime)
{
    const AnimationClip* clip = _controller->StateAt(state).clip.get();
    // All fields are set before any behaviour is told, because a behaviour may itself call `Play`
    // or `Rebind`. At a normalized time of 0.5, a clip of 2 seconds starts at 1 second.
    const std::optional<std::size_t> previous = std::exchange(_current, state);
    _playhead = clip ? Playhead(*clip, clip->Length() * normalizedTime) : Playhead();
    _mixTime = _fadeTime = 0.0f;
    _fadeDuration = fade;
    GetRig().Freeze();

    if (previous)
        Tell(*previous, &StateBehaviour::OnStateExit);
    // If a behaviour of the state being left has moved the animator elsewhere, the state meant
    // here was never settled in and is not announced.
    if (_current == state)
        Tell(state, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(std::size_t state, void (StateBehaviour::*message)(Animator&, int))
{
    // The list is copied because a behaviour may change the controller, which clears `_states`.
    // The copy also keeps the behaviours alive until all have been told.
    for (const auto& behaviour : std::vector(States()[state].behaviours))
        (*behaviour.*message)(*this, 0);
}

void Animator::ShowPose(std::size_t state)
{
    const BoundState& bound = States()[state];
    // The division happens only during a fade, when the duration is greater than the time spent.
    // Halfway, at 0.1 of 0.2 seconds, the state weighs 0.5 and `Begin` gets the other 0.5.
    const float weight = IsInTransition() ? SmoothStep(0.0f, 1.0f, _fadeTime / _fadeDuration) : 1.0f;

    Rig& rig = GetRig();
    rig.Begin(1.0f - weight);
    rig.Mix(bound.clip, _playhead.Time(), weight);
    // The added clips run on `_mixTime`, apart from the playhead, and fade in with the state. A
    // parameter of 0.5 in a state at weight 0.5 gives its clip 0.25.
    for (const auto& [parameter, added] : bound.mix)
        rig.Mix(added, added.clip->TimeAfter(_mixTime), weight * GetFloat(parameter));
    rig.Apply();
}

} // namespace engine
