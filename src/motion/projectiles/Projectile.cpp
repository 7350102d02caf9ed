#include "motion/projectiles/Projectile.h"

namespace game {

REGISTER_TYPES(Projectile, ProjectileContractAttribute);

void Projectile::Describe(TypeBuilder<Projectile>& type)
{
    type.Field("_autoRelease", &Projectile::_autoRelease).Field("_releaseTime", &Projectile::_releaseTime);
}

void Projectile::BorrowAttribute(Tag tag, const std::shared_ptr<IAttribute>& attribute)
{
    if (!ContainAttribute(tag, *attribute))
        _borrowed.push_back({tag, attribute});
    AddAttribute(tag, attribute);
}

void Projectile::DropBorrowedAttributes()
{
    for (const auto& [tag, attribute] : _borrowed)
        RemoveAttribute(tag, attribute);
    _borrowed.clear();
}

void Projectile::OnEnable()
{
    if (_autoRelease)
        ReleaseDelayed().Forget();
}

void Projectile::OnDisable()
{
    // One that is switched off together with the body it sticks in must still reach its pool.
    Release();
}

Async<> Projectile::ReleaseDelayed()
{
    co_await Delay(_releaseTime, EnabledToken());
    Release();
}

} // namespace game
