/*
 * A death waits one frame under the enabled token, then unparents and releases the projectile; the
 * watched death attribute is cleared on both enable and disable, so a pooled object carries none
 * over.
 */
#include "motion/projectiles/deaths/ProjectileDeathHandler.h"

#include "motion/projectiles/Projectile.h"

namespace game {

REGISTER_TYPES(ProjectileDeathHandler);

void ProjectileDeathHandler::Awake()
{
    _projectile = Cast<Projectile>(_attributable);
}

void ProjectileDeathHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    RemoveWatched();
}

void ProjectileDeathHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    RemoveWatched();
}

Async<> ProjectileDeathHandler::ReleaseProjectile()
{
    co_await NextFrame(EnabledToken());
    if (_projectile) {
        _projectile->GetTransform()->SetParent(nullptr);
        _projectile->Release();
    }
}

} // namespace game
