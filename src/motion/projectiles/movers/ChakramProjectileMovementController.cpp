/*
 * Flies the projectile to where its target stood, then swings it one and a half turns around the
 * spawn point while it shrinks, and ends with the death marker. UpdateCycle awaits FlyOut and then
 * Circle, both stepping on the fixed tick. With no target it dies at once.
 */
#include "motion/projectiles/movers/ChakramProjectileMovementController.h"

#include "combat/targets/CombatTarget.h"
#include "engine/render/TrailRenderer.h"

namespace game {
namespace {

constexpr float kTrailTime = 0.3f;
constexpr float kArrivalDistance = 0.2f;
constexpr float kCircleDegrees = 540;
constexpr float kFullSizeDegrees = 490;
constexpr float kDegreesPerSpeed = 0.5f; // in one fixed step

} // namespace

REGISTER_TYPES(ChakramProjectileMovementController);

void ChakramProjectileMovementController::Describe(TypeBuilder<ChakramProjectileMovementController>& type)
{
    type.Field("_trailRenderer", &ChakramProjectileMovementController::_trailRenderer);
}

void ChakramProjectileMovementController::OnEnable()
{
    ProjectileMovementController::OnEnable();
    // Circle shrinks the scale and the trail to nothing, so a projectile that is used again must
    // get both back here.
    _transform->SetLocalScale(kOne);
    _trailRenderer->SetTime(kTrailTime);
}

Async<> ChakramProjectileMovementController::UpdateCycle(CancellationToken token)
{
    if (const Ref<ICombatTarget> target = Target()) {
        const Vector3 spawnPoint = Position();
        co_await FlyOut(target->CenterPosition(), token);
        // The centre takes the height at which FlyOut ended, which keeps the circle level and the
        // radius purely horizontal.
        co_await Circle(WithY(spawnPoint, Position().y), token);
    }
    Die();
}

Async<> ChakramProjectileMovementController::FlyOut(Vector3 goal, CancellationToken token)
{
    do {
        const Vector3 previous = Position();
        MoveTo(NextPosition());
        Face(Position() - previous);
        // A step longer than the arrival distance can jump over the goal, so a goal that lies
        // behind the velocity ends the flight too.
        co_await NextFixedStep(token);
    } while (Distance(Position(), goal) > kArrivalDistance && Dot(goal - Position(), Velocity()) > 0);
}

Async<> ChakramProjectileMovementController::Circle(Vector3 center, CancellationToken token)
{
    const float radius = Distance(Position(), center);
    const Vector3 outward = Normalized(Position() - center);
    const float startAngle = std::atan2(outward.z, outward.x) * kRadToDeg;
    const Vector3 startScale = _transform->LocalScale();

    for (float turned = 0; turned < kCircleDegrees;) {
        turned += kDegreesPerSpeed * Speed();
        const float angle = (startAngle - turned) * kDegToRad;
        MoveTo(center + radius * Vector3(std::cos(angle), 0, std::sin(angle)));
        Face({-std::sin(angle), 0, std::cos(angle)});

        // Full size holds up to 490 degrees. At 515 the size is 1 - 25 / 50 = 0.5.
        const float size = 1 - InverseLerp(kFullSizeDegrees, kCircleDegrees, turned);
        _transform->SetLocalScale(startScale * size);
        _trailRenderer->SetTime(_trailRenderer->GetTime() * size);
        co_await NextFixedStep(token);
    }
}

} // namespace game
