/*
 * Holds a walker back on each enabling until it has a target, lets a boss jump in first, and then
 * hands it to the base class's walking. `_isFirstMove` is the gate: while it is set, neither the
 * late update nor a change of target moves the unit. The entrance is a chain of coroutines that
 * share one cancellation token, and it clears the gate at its end.
 */
#include "motion/movement/MovePointJumpAttributeHandler.h"

#include "battle/waves/MovementPath.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

constexpr float kJumpHeight = 2.0f;
constexpr float kBraceShare = 0.9f; // of the jump, after which the landing is animated

} // namespace

REGISTER_TYPES(MovePointJumpAttributeHandler);

void MovePointJumpAttributeHandler::Describe(TypeBuilder<MovePointJumpAttributeHandler>& type)
{
    type.Field("_animator", &MovePointJumpAttributeHandler::_animator)
        .Field("_particleSystem", &MovePointJumpAttributeHandler::_particleSystem)
        .Field("_jumpSpeed", &MovePointJumpAttributeHandler::_jumpSpeed);
}

void MovePointJumpAttributeHandler::OnEnable()
{
    PointMover::OnEnable();
    _isFirstMove = true;
    MakeEntrance(EnabledToken()).Forget();
}

void MovePointJumpAttributeHandler::LateUpdate()
{
    if (!_isFirstMove)
        Walk();
}

void MovePointJumpAttributeHandler::OnDisable()
{
    // The base unsubscribes first, so the reset below does not call the handlers here.
    PointMover::OnDisable();
    // Zero tells the next life that it has not been sent anywhere yet.
    if (_movePositionAttribute)
        _movePositionAttribute->SetValue(kZero);
    _attributable->RemoveAttribute<EffectsTag, MoveEffectAttribute>();
}

void MovePointJumpAttributeHandler::OnMovePositionAttributeChangedHandler()
{
    if (!_isFirstMove)
        Move();
}

Async<> MovePointJumpAttributeHandler::MakeEntrance(CancellationToken token)
{
    // Waits for a target other than zero, the value `OnDisable` leaves behind, so a target exactly
    // at the origin counts as none.
    while (!_attributable->TryGetAttribute<VariablesTag>(_movePositionAttribute) ||
           IsZero(_movePositionAttribute->Value()))
        co_await NextFrame(token);
    ListenToMovePosition();

    co_await NextFrame(token);
    if (_attributable->ContainAttribute<EffectsTag, BossEffectAttribute>())
        co_await JumpIn(token);
    // Reached also when `JumpIn` gives up for want of a path point, so the boss then walks from
    // where it is.
    _isFirstMove = false;
    _animator->SetTrigger("Walk");
}

Async<> MovePointJumpAttributeHandler::JumpIn(CancellationToken token)
{
    co_await NextFrame(token);
    const std::optional<Vector3> start = FindEntrancePoint();
    if (!start) {
        Log::Error("{} has no path point to jump from", ObjectName());
        co_return;
    }
    // Standing on the first point for a frame makes the unit's controller choose the second.
    _transform->SetPosition(*start);
    co_await NextFrame(token);
    co_await StartFirstMoveTween(*start, token);
}

Async<> MovePointJumpAttributeHandler::StartFirstMoveTween(Vector3 start, CancellationToken token)
{
    _transform->SetPosition(start);
    // Read after the frame that `JumpIn` waits, to pick up the target chosen in it.
    const Vector3 landing = _movePositionAttribute->Value();
    const Vector3 offset = landing - start;
    if (!IsZero(offset)) {
        _transform->SetForward(offset);
        _moveDirectionAttribute->SetValue(offset);
    }

    const float duration = Length(offset) / _jumpSpeed;
    // Runs beside the jump, not before it. A leap of 6 at speed 4 lasts 1.5 s, so the trigger
    // fires after 1.35 s.
    BraceForLanding(duration * kBraceShare, token).Forget();
    co_await TweenJump(_transform, landing, kJumpHeight, 1, duration).SetEase(Ease::Linear).WithCancellation(token);
    _particleSystem->Play();
}

Async<> MovePointJumpAttributeHandler::BraceForLanding(float delay, CancellationToken token)
{
    co_await Delay(delay, token);
    _animator->SetTrigger("Finish Jump");
}

std::optional<Vector3> MovePointJumpAttributeHandler::FindEntrancePoint() const
{
    const Ref<MovementPath> path = _attributable->GetValueOr<VariablesTag, MovementPathAttribute>();
    // A missing path and an empty one are treated alike, since `front` needs a point.
    if (!path || path->PathPoints().empty())
        return std::nullopt;
    return path->PathPoints().front()->Position();
}

} // namespace game
