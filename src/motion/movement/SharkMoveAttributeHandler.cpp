/*
 * Switches a walker between swimming under the ground and moving exposed as it passes the
 * checkpoints of a path. SetOff waits a frame, starts the first dive and later sets
 * _isInitialized, which opens Update and LateUpdate. Update tests the latest step against the next
 * checkpoint and calls ChangeCurrentMode, which starts Dive or Surface under a token that the next
 * change restarts. Both coroutines write _speed, the value that the Speed() override returns.
 */
#include "motion/movement/SharkMoveAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/UnitAttributes.h"
#include "combat/statuses/StatusesController.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/Constants.h"
#include "frame/data/DataManager.h"
#include "motion/movement/SharkPathController.h"
#include "presentation/hits/EnemyHitImpactController.h"

namespace game {
namespace {

constexpr float kCheckpointRadius = 0.1f;

// Finds the spot on the step that lies nearest to the point and compares the gap with the radius.
// For a step from (0, 0) to (1, 0) and a point at (0.5, 0.05), share is 0.5 and the gap 0.05, so
// it counts as passed. A zero step would divide by zero, so it is tested from its start alone.
bool PassesOver(Vector3 from, Vector3 to, Vector3 point)
{
    const Vector3 step = Flat(to - from);
    const Vector3 offset = Flat(point - from);
    const float share = IsZero(step) ? 0.0f : Clamp01(Dot(offset, step) / SqrLength(step));
    return Distance(offset, step * share) <= kCheckpointRadius;
}

} // namespace

REGISTER_TYPES(SharkMoveAttributeHandler);

void SharkMoveAttributeHandler::Describe(TypeBuilder<SharkMoveAttributeHandler>& type)
{
    type.Field("_onHitParent", &SharkMoveAttributeHandler::_onHitParent)
        .Field("_animator", &SharkMoveAttributeHandler::_animator)
        .Field("_statusesController", &SharkMoveAttributeHandler::_statusesController)
        .Field("_enemyHitImpactController", &SharkMoveAttributeHandler::_enemyHitImpactController)
        .Field("_diveVFX", &SharkMoveAttributeHandler::_diveVFX)
        .Field("_finishVFX", &SharkMoveAttributeHandler::_finishVFX)
        .Field("_inDuration", &SharkMoveAttributeHandler::_inDuration)
        .Field("_outDuration", &SharkMoveAttributeHandler::_outDuration);
}

void SharkMoveAttributeHandler::Construct(DataManager& dataManager)
{
    _sharkPathController = dataManager.GetData<SharkPathController>(
        Constants::SharkPathController, this, [this](Ref<SharkPathController> path) { _sharkPathController = path; });
}

void SharkMoveAttributeHandler::ChangeCurrentMode()
{
    // The flag flips first, so the first change after OnEnable, which clears it, is a dive.
    // Restarting the source cancels a Dive or Surface that still waits, and the rest of its steps
    // never run.
    _isUnderground = !_isUnderground;
    const CancellationToken token = _modeChange.Restart(EnabledToken());
    (_isUnderground ? Dive(token) : Surface(token)).Forget();
}

void SharkMoveAttributeHandler::OnEnable()
{
    PointMover::OnEnable();
    _isUnderground = false;
    _isInitialized = false;
    _checkpoint = 0;
    _speed = 0.0f;
    // A life that ended under the ground leaves this object off and the protective effects on, so
    // both are undone here.
    _onHitParent->GetGameObject()->SetActive(true);
    Expose();
    SetOff(EnabledToken()).Forget();
}

void SharkMoveAttributeHandler::Update()
{
    if (!_isInitialized)
        return;
    // Walking happens in LateUpdate, so this covers the step taken since the last Update.
    const Vector3 from = std::exchange(_lastPosition, _transform->Position());
    // One long step may pass several points.
    while (NextCheckpoint() && PassesOver(from, _lastPosition, NextCheckpoint()->Position())) {
        ChangeCurrentMode();
        ++_checkpoint;
    }
}

void SharkMoveAttributeHandler::LateUpdate()
{
    if (_isInitialized)
        Walk();
}

void SharkMoveAttributeHandler::OnDisable()
{
    PointMover::OnDisable();
    _diveVFX->StopAndClear();
    if (_finishVFX)
        _finishVFX->StopAndClear();
}

void SharkMoveAttributeHandler::OnDestroy()
{
    // Once MarkSurfacingPoint has detached the effect, it no longer goes with the shark and must
    // be destroyed by hand.
    if (_finishVFX && !_finishVFX->GetTransform()->Parent())
        Destroy(_finishVFX->GetGameObject());
}

Async<> SharkMoveAttributeHandler::SetOff(CancellationToken token)
{
    // The spawner places the shark and gives it its stats after it is enabled.
    co_await NextFrame(token);
    StandAndListen();
    // Without this, the first Update would sweep from a position of an earlier life.
    _lastPosition = _transform->Position();
    if (NextCheckpoint()) {
        ChangeCurrentMode();
    } else {
        Log::Error("The scene has no shark path, so {} cannot dive", ObjectName());
        _speed = PointMover::Speed();
    }
    // With _inDuration at 1, walking opens after 0.5 seconds, but _speed stays 0 until Dive writes
    // it about half a second later.
    co_await Delay(_inDuration * 0.5f, token);
    _isInitialized = true;
    Move();
}

Async<> SharkMoveAttributeHandler::Dive(CancellationToken token)
{
    _animator->SetTrigger("Dive In");
    // Update advances _checkpoint right after it calls ChangeCurrentMode. One frame later
    // NextCheckpoint is the point where the shark comes up, not the one where it dived.
    co_await NextFrame(token);
    MarkSurfacingPoint();
    co_await Delay(_inDuration, token);

    _onHitParent->GetGameObject()->SetActive(false);
    _speed = _attributable->GetAttribute<CharacteristicsTag, UnderMovementSpeedAttribute>()->Value();
    _statusesController->StopStatuses();
    _attributable->AddAttribute<EffectsTag, ImmortalEffectAttribute>();
    _attributable->AddAttribute<EffectsTag, UntargetableEffectAttribute>();
    _enemyHitImpactController->DisableConstraints();
    _diveVFX->Play();
}

Async<> SharkMoveAttributeHandler::Surface(CancellationToken token)
{
    _diveVFX->Stop();
    if (_finishVFX)
        _finishVFX->StopAndClear();
    _animator->SetTrigger("Dive Out");
    // The qualified call gets the walker's own speed; a plain Speed() would return _speed itself.
    _speed = PointMover::Speed();
    _onHitParent->GetGameObject()->SetActive(true);
    // The shark is fast and visible to hits on its parent object at once, but stays immortal and
    // untargetable until this wait ends.
    co_await Delay(_outDuration, token);
    Expose();
}

void SharkMoveAttributeHandler::MarkSurfacingPoint()
{
    const Ref<Transform> point = NextCheckpoint();
    if (!point || !_finishVFX)
        return;
    // Detached, so that the effect stays at the point while the shark swims on.
    _finishVFX->GetTransform()->SetParent(nullptr);
    _finishVFX->GetTransform()->SetPosition(point->Position());
    _finishVFX->Play();
}

void SharkMoveAttributeHandler::Expose()
{
    _attributable->RemoveAttribute<EffectsTag, ImmortalEffectAttribute>();
    _attributable->RemoveAttribute<EffectsTag, UntargetableEffectAttribute>();
    _enemyHitImpactController->EnableConstraints();
}

Ref<Transform> SharkMoveAttributeHandler::NextCheckpoint() const
{
    // Null covers both a path that has not arrived and one that is used up, and it ends the loop
    // in Update.
    if (!_sharkPathController || _checkpoint >= _sharkPathController->Points().size())
        return nullptr;
    return _sharkPathController->Points()[_checkpoint];
}

} // namespace game
