/*
 * Fills a placed projectile with the target, statuses, characteristics and course of its shot.
 * Statuses and a parent's attributes are borrowed, so they are dropped again before the next shot,
 * while a shooter's characteristics are copied into the projectile's own attributes. Both setup
 * paths end in SetCourse, which takes the start from the transform.
 */
#include "motion/projectiles/ProjectilesBuilder.h"

#include "attributes/values/Characteristics.h"
#include "combat/devices/Device.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/statuses/StatusAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "motion/projectiles/Projectile.h"

namespace game {
namespace {

// A device answers with its owner, which may be null; any other shooter stands for itself.
Ref<IAttributable> WielderOf(IAttributable& shooter)
{
    if (const Device* device = Cast<Device>(&shooter))
        return device->Owner();
    return &shooter;
}

// The projectile must already stand at its start position. The direction is stored with its full
// length, not normalized.
Projectile& SetCourse(Projectile& projectile, Vector3 end, Vector3 direction)
{
    const Vector3 start = projectile.GetTransform()->Position();
    projectile.GetOrAddAttribute<VariablesTag, StartPositionAttribute>()->SetValue(start);
    projectile.GetOrAddAttribute<VariablesTag, EndPositionAttribute>()->SetValue(end);
    projectile.GetOrAddAttribute<VariablesTag, MoveDirectionAttribute>()->SetValue(direction);
    return projectile;
}

template <class T>
void CopyCharacteristic(Projectile& projectile, const IAttributable& shooter)
{
    // Adds the attribute if the projectile lacks it, unlike SetupCharacteristicsValues. If the
    // shooter lacks it, the projectile keeps what it has.
    if (const Ref<T> characteristic = shooter.GetAttribute<CharacteristicsTag, T>())
        projectile.GetOrAddAttribute<CharacteristicsTag, T>()->SetInstance(*characteristic);
}

} // namespace

Projectile& ProjectilesBuilder::SetupCombatValues(Projectile& projectile, IAttributable& deviceAttributable)
{
    // Without this, a pooled projectile would carry the statuses of its last shot into this one.
    projectile.DropBorrowedAttributes();

    const Ref<IAttributable> source = WielderOf(deviceAttributable);
    // Written even without a source, as null, so that the target of an earlier shot does not
    // remain.
    projectile.GetOrAddAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(
        source ? source->GetValueOr<VariablesTag, CombatTargetAttribute>() : nullptr);
    if (!source)
        return projectile;

    for (const std::shared_ptr<IAttribute>& attribute : source->GetAttributes<StatusesTag>()) {
        // An attribute without a status is still borrowed; only this call is left out.
        if (const auto status = Cast<IStatusAttribute>(attribute); status && status->GetStatus())
            status->GetStatus()->GetStatusParameters(*source);
        projectile.BorrowAttribute(StatusesTag(), attribute);
    }
    return projectile;
}

Projectile& ProjectilesBuilder::SetupCharacteristicsValues(Projectile& projectile,
                                                           const IAttributable& deviceAttributable)
{
    for (const auto& [tag, attributes] : deviceAttributable.Attributes()) {
        for (const std::shared_ptr<IAttribute>& attribute : attributes) {
            // Matches under every tag, but adds nothing that the projectile does not already hold.
            if (const Ref<IAttribute> own = projectile.GetAttribute(tag, *attribute))
                own->SetInstance(*attribute);
        }
    }
    return projectile;
}

Projectile& ProjectilesBuilder::SetupMovementValues(Projectile& projectile, const IAttributable& deviceAttributable,
                                                    Vector3 targetPosition)
{
    CopyCharacteristic<MovementSpeedAttribute>(projectile, deviceAttributable);
    CopyCharacteristic<MoveDurationAttribute>(projectile, deviceAttributable);
    return Aim(projectile, targetPosition);
}

// Leaves speed and duration alone and aims straight from the projectile, without Aim's look at the
// attacker.
Projectile& ProjectilesBuilder::SetupMovementValues(Projectile& projectile, Vector3 targetPosition)
{
    return SetCourse(projectile, targetPosition, targetPosition - projectile.GetTransform()->Position());
}

Projectile& ProjectilesBuilder::SetupCharacteristics(Projectile& projectile, const Projectile& parentProjectile)
{
    projectile.DropBorrowedAttributes();
    for (const auto& [tag, attributes] : parentProjectile.Attributes()) {
        // Markers such as DeathAttribute live under this tag, and a child must not start with its
        // parent's.
        if (tag.Is<EffectsTag>())
            continue;
        for (const std::shared_ptr<IAttribute>& attribute : attributes)
            projectile.BorrowAttribute(tag, attribute);
    }
    return projectile;
}

Projectile& ProjectilesBuilder::Aim(Projectile& projectile, Vector3 targetPosition)
{
    Vector3 origin = projectile.GetTransform()->Position();
    if (const Ref<CombatTarget> attacker = projectile.GetValueOr<VariablesTag, AttackerAttribute>()) {
        const Vector3 center = attacker->CenterPosition();
        // A negative product means that the target lies behind the muzzle. With the attacker at 0,
        // the projectile at 1 and the target at 0.5, it is -0.5 * 1, so the direction becomes 0.5
        // instead of -0.5, which would fly backwards. Only the direction changes; the start stays
        // at the projectile.
        if (Dot(targetPosition - origin, origin - center) < 0)
            origin = center;
    }
    return SetCourse(projectile, targetPosition, targetPosition - origin);
}

} // namespace game
