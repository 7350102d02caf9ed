#pragma once

#include "frame/factories/FactoriesConfig.h"
#include "motion/projectiles/Projectile.h"

namespace game {

class AssetsManager;

/// Launches every shot of the game: takes a projectile from its pool, poses it and hands it its shooter's values.
/// A spawn completes at the start of the next frame. An unknown id gives null; a template that fails is an error.
class ProjectilesFactory : public AbstractFactoryConfig {
public:
    using ContractMap = OrderedMap<std::string, ProjectileContract>;

    static void Describe(TypeBuilder<ProjectilesFactory>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    const ContractMap& ProjectileContracts() const { return _projectileContracts; }

    /// The shooter is the firing device, or a unit that fires by itself.
    Async<Ref<Projectile>> SpawnProjectile(std::string projectileId, Ref<IAttributable> deviceAttributable,
                                           Vector3 startPosition, Vector3 targetPosition, Quaternion startRotation);
    Async<Ref<Projectile>> SpawnProjectile(ProjectileContract contract, Ref<IAttributable> deviceAttributable,
                                           Vector3 startPosition, Vector3 targetPosition, Quaternion startRotation);

    /// The child takes over everything from its parent but the effect markers.
    Async<Ref<Projectile>> SpawnChildProjectile(std::string projectileId, Ref<Projectile> parentProjectile,
                                                Vector3 startPosition, Vector3 targetPosition,
                                                Quaternion startRotation);
    Async<Ref<Projectile>> SpawnChildProjectile(ProjectileContract contract, Ref<Projectile> parentProjectile,
                                                Vector3 startPosition, Vector3 targetPosition,
                                                Quaternion startRotation);

    void ReleaseProjectile(Ref<Projectile> instance);

private:
    Async<Ref<Projectile>> Place(ProjectileContract contract, Vector3 position, Quaternion rotation);
    /// Takes back a shot whose shooter was destroyed while its template loaded.
    static Ref<Projectile> Withdraw(Ref<Projectile> projectile);

    ContractMap _projectileContracts;
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game
