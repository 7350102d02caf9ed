/*
 * Keeps a unit's current target in an attribute and runs the timer that looks for a new one. Awake
 * fetches the attribute that the other methods read and write, and Update calls the subclass's
 * FindTarget whenever the stopwatch reaches the scan rate. The second controller does no
 * searching: once enabled, it waits for the player and takes its target from there.
 */
#include "combat/targets/SimpleTargetController.h"

#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "frame/Constants.h"
#include "frame/data/DataManager.h"

namespace game {

REGISTER_TYPES(SimpleTargetController, InitialTargetController);

void SimpleTargetController::Describe(TypeBuilder<SimpleTargetController>& type)
{
    type.Field("_attributable", &SimpleTargetController::_attributable)
        .Field("_transform", &SimpleTargetController::_transform)
        .Field("_detectionMask", &SimpleTargetController::_detectionMask)
        .Field("_obstaclesMask", &SimpleTargetController::_obstaclesMask)
        .Field("_scan", &SimpleTargetController::_scan)
        .Field("_scanRate", &SimpleTargetController::_scanRate);
}

// Update puts itself to sleep while scanning is off, so turning it on must wake it or no scan
// would run.
void SimpleTargetController::SetScan(bool scan)
{
    _scan = scan;
    if (scan)
        WakeUpdate();
}

void SimpleTargetController::SetTarget(Ref<ICombatTarget> target)
{
    // Finding the held target again writes nothing to the attribute.
    if (target != Target())
        _combatTargetAttribute->SetValue(target);
}

void SimpleTargetController::ResetTarget()
{
    if (_combatTargetAttribute)
        _combatTargetAttribute->SetValue(nullptr);
}

void SimpleTargetController::Awake()
{
    _combatTargetAttribute = _attributable->GetOrAddAttribute<VariablesTag, CombatTargetAttribute>();
}

void SimpleTargetController::Update()
{
    // A unit that does not scan has nothing to count until it is told to.
    if (!_scan) {
        SleepUpdate();
        return;
    }
    // The check precedes this frame's tick, so a scan runs on the frame after the one that
    // completes the interval.
    ScanIfDue();
    _scanWatch.Tick(Time::DeltaTime());
}

Ref<ICombatTarget> SimpleTargetController::Target() const
{
    return _combatTargetAttribute ? _combatTargetAttribute->Value() : nullptr;
}

void SimpleTargetController::ScanIfDue()
{
    if (!_scanWatch.Check(_scanRate))
        return;
    _scanWatch.Reset();
    FindTarget();
}

void SimpleTargetController::ValidateTargetExistance()
{
    const Ref<ICombatTarget> target = Target();
    if (!target || IsTargetable(*target))
        return;
    ResetTarget();
    // A whole interval is added so that the next check passes: at a rate of 0.5 with 0.2 elapsed,
    // the watch reaches 0.7.
    _scanWatch.Tick(_scanRate);
}

void InitialTargetController::Describe(TypeBuilder<InitialTargetController>& type)
{
    type.Field("_unitKey", &InitialTargetController::_unitKey);
}

void InitialTargetController::Construct(DataManager& dataManager)
{
    _player = dataManager.GetData<Unit>(Constants::Player, this, [this](Ref<Unit> player) { _player = player; });
}

Async<> InitialTargetController::TargetPlayer()
{
    // The callback given to GetData may fill in the player later; the token ties the wait to this
    // component staying enabled.
    if (!_player)
        co_await WaitUntil([this] { return _player != nullptr; }, EnabledToken());
    SetTarget(_player->GetValueOr<ParametersTag, AttackerAttribute>());
}

} // namespace game
