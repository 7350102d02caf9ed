/*
 * Keeps a projectile bouncing between targets. Each enable clears what the last life left and
 * rolls, one frame later, whether this life ricochets at all. After that, a hit on a new collider
 * starts a search, a wait of one frame, and then either a relaunch at the target found or, when
 * there is none, a flip of the bounce count's sign. _combatTargets grows during the life and is
 * handed to each search, so that the projectile moves on to others.
 */
#include "motion/projectiles/impacts/RicochetController.h"

#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"
#include "interface/pointer/InputManager.h"
#include "motion/projectiles/Projectile.h"
#include "motion/projectiles/ProjectileCollisionDetector.h"
#include "motion/projectiles/ProjectilesBuilder.h"
#include "motion/projectiles/movers/ProjectileMovementController.h"

namespace game {

REGISTER_TYPES(RicochetController);

void RicochetController::Describe(TypeBuilder<RicochetController>& type)
{
    type.Field("_detectionMask", &RicochetController::_detectionMask)
        .Field("_projectile", &RicochetController::_projectile)
        .Field("_collisionDetector", &RicochetController::_collisionDetector)
        .Field("_projectileMovementController", &RicochetController::_projectileMovementController);
}

void RicochetController::Awake()
{
    _ricochetAmountAttribute = _projectile->GetAttribute<CharacteristicsTag, RicochetAmountAttribute>();
}

void RicochetController::OnEnable()
{
    _collisionDetector->OnCollisionDetected.Subscribe(this, &RicochetController::OnCollisionDetectedHandler);
    _combatTargets.clear();
    _previousCollider = nullptr;
    _willRicochet = false;
    Roll().Forget();
}

void RicochetController::OnDisable()
{
    _collisionDetector->OnCollisionDetected.Unsubscribe(this, &RicochetController::OnCollisionDetectedHandler);
    _projectile->RemoveAttribute<EffectsTag, WillRicochetAttribute>();
}

Async<> RicochetController::Roll()
{
    // Waiting a frame leaves time for values that arrive after activation. Until the roll is made
    // _willRicochet stays false, so an earlier hit starts no bounce.
    co_await NextFrame(EnabledToken());
    // With a chance of 0.25, a roll of 0.1 ricochets and a roll of 0.25 does not.
    _willRicochet = Random::Value() < _projectile->GetValueOr<CharacteristicsTag, RicochetChanceAttribute>();
    if (_willRicochet)
        _projectile->AddAttribute<EffectsTag, WillRicochetAttribute>();
}

void RicochetController::OnCollisionDetectedHandler(const RaycastHit& hit)
{
    // Stores the new collider and compares it with the old one in one step. Repeated reports of
    // one collider count once, while hits on A, B and A again make three attempts.
    if (std::exchange(_previousCollider, hit.collider) != hit.collider)
        Ricochet().Forget();
}

Async<> RicochetController::Ricochet()
{
    // Another pass happens just when the chosen target has died or gone during the frame's wait;
    // the other outcomes leave the loop.
    while (_willRicochet && _ricochetAmountAttribute->Value() > 0) {
        _combatTargets.push_back(_projectile->GetValueOr<VariablesTag, CombatTargetAttribute>());

        const Ref<ICombatTarget> next = FindNextTarget();
        if (!next) {
            // A count of 3 becomes -3. That fails the loop's test, so later hits find nothing to
            // do while the count stays negative.
            _ricochetAmountAttribute->SetValue(-_ricochetAmountAttribute->Value(), true);
            break;
        }

        co_await NextFrame(EnabledToken());
        if (next && !next->GetAttributable()->ContainAttribute<EffectsTag, DeathAttribute>()) {
            SendTo(next);
            break;
        }
    }
}

Ref<ICombatTarget> RicochetController::FindNextTarget() const
{
    const Vector3 position = _projectile->GetTransform()->Position();
    const float reach = _projectile->GetValueOr<CharacteristicsTag, RicochetDistanceAttribute>();
    const Ref<Camera> camera = _dataManager->GetData<Camera>(InputManager::CameraId);
    // The pick is the nearest on the screen, which says nothing about depth, so its distance in
    // space is checked here. A favoured pick out of reach gives way to one from all the
    // candidates.
    const auto inReach = [&](const Ref<ICombatTarget>& target) {
        return target && Distance(position, target->CenterPosition()) <= reach ? target : nullptr;
    };
    const TargetList candidates =
        CombatTargetsProvider::GetCandidatesOfAnyPriority(position, _combatTargets, reach, _detectionMask);
    if (const Ref<ICombatTarget> favoured = inReach(CombatTargetsProvider::GetNearestCenterOnScreen(
            CombatTargetsProvider::HeedPriority(candidates), position, camera)))
        return favoured;
    return inReach(CombatTargetsProvider::GetNearestCenterOnScreen(candidates, position, camera));
}

void RicochetController::SendTo(Ref<ICombatTarget> target)
{
    _ricochetAmountAttribute->DecreaseValue(1);
    // The target and the aim are set before the movement is started again, so that the new flight
    // doesn't set out for the last victim.
    _projectile->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(target);
    _combatTargets.push_back(target);
    ProjectilesBuilder::Aim(*_projectile, target->CenterPosition());
    _projectileMovementController->InitiateMovement().Forget();
}

} // namespace game
