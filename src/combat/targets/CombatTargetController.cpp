/*
 * Chooses what a unit aims at and keeps the choice in the combat target attribute. Update drops a
 * target that is out of reach and looks for another when a scan is due, while attacks, blocker
 * events and the target's death can change it between scans. SetTarget and ResetTarget keep the
 * target and the subscription to its unit in step, so changes should go through them.
 * _delayBeforeFindActive holds back the periodic scan, not the searches that events start.
 */
#include "combat/targets/CombatTargetController.h"

#include "attributes/values/Characteristics.h"
#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/units/Unit.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/AttackData.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"

namespace game {

namespace {

// The highest possible priority, which IsBetter lets win even when lower numbers are preferred.
constexpr int kTappedBlockerPriority = std::numeric_limits<int>::max();

float DistanceToEdge(Vector3 from, const ICombatTarget& target)
{
    // Negative once the point lies within the target's radius.
    return Distance(from, target.Position()) - target.Radius();
}

} // namespace

REGISTER_TYPES(CombatTargetController, RageCombatTargetController);

void CombatTargetController::Describe(TypeBuilder<CombatTargetController>& type)
{
    type.Field("_scanRangeMultiplier", &CombatTargetController::_scanRangeMultiplier)
        .Field("_reactToAttacker", &CombatTargetController::_reactToAttacker)
        .Field("_keepTargetOutRange", &CombatTargetController::_keepTargetOutRange)
        .Field("_ignoreDistanceWhenRage", &CombatTargetController::_ignoreDistanceWhenRage)
        .Field("_keepTargetUntilDie", &CombatTargetController::_keepTargetUntilDie)
        .Field("_ignorePriority", &CombatTargetController::_ignorePriority)
        .Field("_inversePriority", &CombatTargetController::_inversePriority)
        .Field("_reactToBlockerEvents", &CombatTargetController::_reactToBlockerEvents)
        .Field("_isDebug", &CombatTargetController::_isDebug);
}

void CombatTargetController::Construct(EventsManager& eventManager, GameplayManager& gameplayManager,
                                       DataManager& dataManager)
{
    _eventManager = &eventManager;
    _gameplayManager = &gameplayManager;
    _camera = dataManager.GetData<Camera>("Main Camera", this, [this](Ref<Camera> camera) { _camera = camera; });
}

void CombatTargetController::FindTarget()
{
    if (!_gameplayManager->GameplayActive())
        return;
    // A unit that heeds priorities and has a target skips the scan and goes on to the priority
    // check.
    if (!Target() || _ignorePriority) {
        if (!_scan)
            return;
        SetTarget(FindCandidate(Blockers::Allow));
    }
    if (Target() && !_ignorePriority)
        FindPrioritizedTarget();
}

void CombatTargetController::SetTarget(Ref<ICombatTarget> target)
{
    // Null leaves the current target alone, so the result of a failed search can be passed
    // straight in; ResetTarget is the way to clear it.
    if (!_gameplayManager->GameplayActive() || !target)
        return;
    _delayCancellationTokenSource.Cancel();
    // Cleared by hand, because a cancelled DelayBeforeFind does not get to its last line.
    _delayBeforeFindActive = false;
    if (target == Target() || target->Priority() < 0)
        return;
    // Drops the old subscription first, since WatchTarget does nothing while _watched is set.
    ResetTarget();
    _combatTargetAttribute->SetValue(target);
    WatchTarget();
}

void CombatTargetController::ResetTarget()
{
    // Unsubscribes from the unit that was subscribed to, whatever the target attribute holds by
    // now.
    if (const Ref<IAttributable> watched = std::exchange(_watched, nullptr))
        watched->OnAttributeAdded.Unsubscribe(this, &CombatTargetController::HandleTargetAttributeAdding);
    SimpleTargetController::ResetTarget();
}

void CombatTargetController::SetScan(bool scan)
{
    // With scanning off, SetTarget can still assign a target, and Update no longer checks its
    // distance.
    if (!scan && Target())
        ResetTarget();
    _scan = scan;
}

Ref<ICombatTarget> CombatTargetController::FindCandidate(Blockers blockers) const
{
    const std::array except{Target()};
    return CombatTargetsProvider::GetClosestVisibleOnScreenTarget(
        _transform->Position(), except, Range(), _detectionMask, _camera, false, blockers == Blockers::Ignore);
}

void CombatTargetController::SwitchIfBetter(Ref<ICombatTarget> candidate)
{
    // Call this only with a target set, as the comparison dereferences it.
    if (candidate && IsBetter(*candidate, *Target()))
        SetTarget(candidate);
}

void CombatTargetController::Awake()
{
    SimpleTargetController::Awake();
    _lastAttackAttribute = _attributable->GetAttribute<VariablesTag, LastAttackAttribute>();
    _attackDistanceAttribute = _attributable->GetAttribute<CharacteristicsTag, AttackDistanceAttribute>();
    _delayBeforeFindTargetAttribute = _attributable->GetAttribute<CharacteristicsTag, DelayBeforeFindTargetAttribute>();
}

void CombatTargetController::OnEnable()
{
    WatchTarget();
    if (_reactToAttacker)
        _lastAttackAttribute->OnValueChanged.Subscribe(this, &CombatTargetController::HandleAttack);
    if (_reactToBlockerEvents) {
        _eventManager->Subscribe<BlockerSetEvent>(this, &CombatTargetController::FindTarget);
        _eventManager->Subscribe<BlockerRemovedEvent>(this, &CombatTargetController::HandleBlockerRemoved);
    }
    // Disabling may have cut a delay short and left the flag up.
    _delayBeforeFindActive = false;
    FindTarget();
}

void CombatTargetController::OnDisable()
{
    if (_lastAttackAttribute)
        _lastAttackAttribute->OnValueChanged.Unsubscribe(this, &CombatTargetController::HandleAttack);
    _eventManager->Unsubscribe<BlockerSetEvent>(this, &CombatTargetController::FindTarget);
    _eventManager->Unsubscribe<BlockerRemovedEvent>(this, &CombatTargetController::HandleBlockerRemoved);
    ResetTarget();
}

void CombatTargetController::Update()
{
    if (!_gameplayManager->GameplayActive())
        return;
    if (!_scan) {
        ValidateTargetExistance();
        return;
    }
    ValidateTargetDistance();
    ValidateTargetExistance();
    // If the unit has a delay, losing a target to distance above has already raised the flag,
    // because DelayBeforeFind sets it before its first await. The same frame then does not scan.
    if (!(_keepTargetUntilDie && Target()) && !_delayBeforeFindActive)
        ScanIfDue();
    _scanWatch.Tick(Time::DeltaTime());
}

float CombatTargetController::Range() const
{
    return _attackDistanceAttribute->Value() * _scanRangeMultiplier;
}

bool CombatTargetController::Reaches(const ICombatTarget& target) const
{
    // Measured to the edge: with an attack distance of 5 and a multiplier of 1.2, a target of
    // radius 1 is reached from 7 away.
    return DistanceToEdge(GetTransform()->Position(), target) <= Range();
}

bool CombatTargetController::IsBetter(const ICombatTarget& candidate, const ICombatTarget& current) const
{
    // At equal priority the nearer edge wins, and an exact tie keeps the current target.
    if (candidate.Priority() == current.Priority()) {
        const Vector3 origin = _transform->Position();
        return DistanceToEdge(origin, candidate) < DistanceToEdge(origin, current);
    }
    // With inverse priority 2 beats 5, yet a tapped blocker still beats both, because its top
    // priority switches the inversion off.
    const bool isOneTapped = std::max(candidate.Priority(), current.Priority()) == kTappedBlockerPriority;
    if (_inversePriority && !isOneTapped)
        return candidate.Priority() < current.Priority();
    return candidate.Priority() > current.Priority();
}

bool CombatTargetController::KeepsTargetOutOfRange() const
{
    return _keepTargetOutRange ||
           (_ignoreDistanceWhenRage && _attributable->ContainAttribute<EffectsTag, RageEffectAttribute>());
}

void CombatTargetController::ValidateTargetDistance()
{
    const Ref<ICombatTarget> target = Target();
    if (!target || KeepsTargetOutOfRange() || Reaches(*target))
        return;
    ResetTarget();
    DelayBeforeFind().Forget();
}

void CombatTargetController::WatchTarget()
{
    if (!Target() || _watched)
        return;
    _watched = Target()->GetAttributable();
    _watched->OnAttributeAdded.Subscribe(this, &CombatTargetController::HandleTargetAttributeAdding);
}

Async<> CombatTargetController::DelayBeforeFind()
{
    // A unit without this attribute searches again with no pause.
    if (!_delayBeforeFindTargetAttribute)
        co_return;
    _delayBeforeFindActive = true;
    // Restarting replaces an earlier delay, and the enabled token ends this one with the
    // component.
    co_await Delay(_delayBeforeFindTargetAttribute->Value(), _delayCancellationTokenSource.Restart(EnabledToken()));
    _delayBeforeFindActive = false;
}

void CombatTargetController::HandleTargetAttributeAdding(Tag tag, IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, DeathAttribute>(tag, attribute) && Target())
        ReplaceDeadTarget().Forget();
}

Async<> CombatTargetController::ReplaceDeadTarget()
{
    if (_isDebug)
        Log::Info("Target die {}", Target()->TargetTransform()->ObjectName());
    ResetTarget();
    co_await DelayBeforeFind();
    // An attacker may have become the target during the delay.
    if (!Target())
        FindTarget();
}

void CombatTargetController::HandleAttack(const std::shared_ptr<AttackData>& hit)
{
    if (!hit || Target())
        return;
    // A shot may land after its shooter has died.
    if (const Ref<ICombatTarget> attacker = hit->GetValueOr<DynamicsTag, AttackerAttribute>();
        attacker && IsTargetable(*attacker))
        SetTarget(attacker);
}

void CombatTargetController::HandleBlockerRemoved(const BlockerRemovedEvent& event)
{
    // Only the loss of the unit's own target matters here, and a replacement is sought at once,
    // without the delay that follows a death.
    if (!Target() || !event.hostableUnit || Target()->TargetTransform() != event.hostableUnit->GetTransform())
        return;
    ResetTarget();
    FindTarget();
}

void RageCombatTargetController::FindTarget()
{
    if (Target() && !_ignorePriority) {
        FindPrioritizedTarget();
        return;
    }
    if (!_scan)
        return;
    // Tries without blockers first; only if there is still no target afterwards does a second
    // search allow them.
    SetTarget(FindCandidate(Blockers::Ignore));
    if (!Target())
        SetTarget(FindCandidate(Blockers::Allow));
    else if (!_ignorePriority)
        FindPrioritizedTarget();
}

} // namespace game
