/*
 * Waits until the unit holds a device, then builds the state machine around that device's reach
 * and shoot point. Idle is the hub: chasing and shooting both return to it, and from there the
 * target, the aim and the device decide what comes next. Patrolling is entered from idle too, but
 * leaves straight for a chase.
 */
#include "motion/enemies/RangedEnemyController.h"

#include "combat/devices/Device.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "motion/ai/CombatStates.h"
#include "motion/ai/MovementStates.h"
#include "motion/ai/StateConditions.h"
#include "motion/ai/UnitConditions.h"

namespace game {
namespace {

constexpr float kPatrolRate = 2.5f;
constexpr float kPatrolStopDistance = 0.5f;
constexpr float kAimError = 10.0f;

} // namespace

REGISTER_TYPES(RangedEnemyController);

void RangedEnemyController::Describe(TypeBuilder<RangedEnemyController>& type)
{
    type.Field("_patrolPoints", &RangedEnemyController::_patrolPoints)
        .Field("_shootDelay", &RangedEnemyController::_shootDelay)
        .Field("_contactRange", &RangedEnemyController::_contactRange)
        .Field("_obstaclesMask", &RangedEnemyController::_obstaclesMask)
        .Field("_shootPointAttribute", &RangedEnemyController::_shootPointAttribute);
}

void RangedEnemyController::OnEnable()
{
    EnemyController::OnEnable();
    // The device may come later than the enable, so the build runs on its own; the token ties the
    // wait to this enabled spell.
    BuildOnceArmed(EnabledToken()).Forget();
}

Async<> RangedEnemyController::BuildOnceArmed(CancellationToken token)
{
    const Ref<DeviceAttribute> held = _attributable->GetAttribute<VariablesTag, DeviceAttribute>();
    if (!held)
        co_return;
    co_await WaitUntil([held] { return held->Value() != nullptr; }, token);
    // Taken once per enable: a device swapped in afterwards does not change the reach or the shoot
    // point built from this one.
    _device = held->Value();
    Build();
}

void RangedEnemyController::Build()
{
    using AI::All, AI::Any, AI::Not;

    const float reach = _device->GetAttribute<CharacteristicsTag, AttackDistanceAttribute>()->Value();
    const auto patrol =
        Make<PatrollingState>(_attributable, _transform, _patrolPoints, kPatrolRate, kPatrolStopDistance);
    const auto idle = MakeIdleState();
    // With a reach of 10 and the default share of 0.75 the chase heads for 7.5, while the clear
    // shot below is tested against the full 10.
    const auto chasing = Make<ChasingState>(_attributable, _transform, reach * _contactRange);
    const auto shooting = Make<ShootingState>(_attributable, _transform, _shootDelay);

    const auto hasTarget = Make<TargetExistCondition>(_attributable);
    const auto hasClearShot = All({Make<DistanceToTargetCondition>(_attributable, _transform, reach),
                                   Make<NoObstacleCondition>(_attributable, ShootPoint(), _obstaclesMask)});
    const auto facesTarget = Make<FacingTargetCondition>(_attributable, _transform, kAimError);
    // A predicate is asked anew at each check, so it sees the device's current effects. It holds a
    // bare this, which is sound only because the machine belongs to this object.
    const auto isDeviceReady = Make<PredicateCondition>([this] { return IsDeviceReady(); });
    // A single point is no route, so such a unit stays idle.
    const auto hasRoute = Make<PredicateCondition>([this] { return _patrolPoints.size() > 1; });

    _stateMachine.AddTransition(patrol, chasing, hasTarget);
    _stateMachine.AddTransition(idle, chasing, All({hasTarget, Not(hasClearShot)}));
    _stateMachine.AddTransition(idle, shooting, All({hasTarget, facesTarget, isDeviceReady}));
    _stateMachine.AddTransition(idle, patrol, All({Not(hasTarget), hasRoute}));
    // A chase ends early once the shot is clear, without closing in to the contact range.
    _stateMachine.AddTransition(chasing, idle,
                                Any({Not(hasTarget), hasClearShot, Make<StateComplatedCondition>(chasing)}));
    _stateMachine.AddTransition(shooting, idle, Make<StateComplatedCondition>(shooting));
    // Started last, when the transitions are all in place.
    _stateMachine.ChangeState(idle);
}

Ref<Transform> RangedEnemyController::ShootPoint() const
{
    // A shoot point attribute that is set but holds no transform also falls through to the
    // device's own.
    if (const Ref<Transform> own = _shootPointAttribute ? _shootPointAttribute->Value() : nullptr)
        return own;
    return _device->GetValueOr<ParametersTag, SpawnPointAttribute>();
}

bool RangedEnemyController::IsDeviceReady() const
{
    // A shot or a reload still in progress shows as an effect on the device, and either one holds
    // back the next shot.
    return _device && !_device->ContainAttribute<EffectsTag, ShootEffectAttribute>() &&
           !_device->ContainAttribute<EffectsTag, ReloadEffectAttribute>();
}

} // namespace game
