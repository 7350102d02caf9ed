/*
 * Spins its own transform while _isRotating is set and, if so configured, stops when the
 * projectile receives a DeathAttribute.
 */
#include "motion/projectiles/ProjectileSelfRotator.h"

#include "combat/effects/EffectAttributes.h"
#include "motion/projectiles/Projectile.h"

namespace game {

REGISTER_TYPES(ProjectileSelfRotator);

void ProjectileSelfRotator::Describe(TypeBuilder<ProjectileSelfRotator>& type)
{
    type.Field("_projectile", &ProjectileSelfRotator::_projectile)
        .Field("_rotation", &ProjectileSelfRotator::_rotation)
        .Field("_disableOnDeath", &ProjectileSelfRotator::_disableOnDeath);
}

void ProjectileSelfRotator::Awake()
{
    // Kept before any spin, because a pooled projectile is enabled again with the angle at which
    // it stopped.
    _initialRotation = GetTransform()->LocalRotation();
}

void ProjectileSelfRotator::OnEnable()
{
    GetTransform()->SetLocalRotation(_initialRotation);
    StartRotation();
    _projectile->OnAttributeAdded.Subscribe(this, &ProjectileSelfRotator::OnAttributeAddedHandler);
}

void ProjectileSelfRotator::OnDisable()
{
    _projectile->OnAttributeAdded.Unsubscribe(this, &ProjectileSelfRotator::OnAttributeAddedHandler);
}

void ProjectileSelfRotator::Update()
{
    // Scaled by frame time: 360 on one axis turns 7.2 degrees in a frame of 0.02 seconds.
    if (_isRotating)
        GetTransform()->Rotate(_rotation * Time::DeltaTime());
}

void ProjectileSelfRotator::OnAttributeAddedHandler(Tag tag, const IAttribute& attribute)
{
    // Only the spin ends here; the angle stays until the next OnEnable.
    if (_disableOnDeath && IsAttribute<EffectsTag, DeathAttribute>(tag, attribute))
        StopRotation();
}

} // namespace game
