#pragma once

#include "attributes/bag/AttributableSceneInstance.h"
#include "attributes/values/ContractAttributes.h"

namespace game {

/// One pooled shot. Its mover flies it, its detector finds what it hits, and the death marker ends it.
class Projectile : public AttributableSceneInstance {
public:
    static void Describe(TypeBuilder<Projectile>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Async<> ReleaseDelayed();

    bool _autoRelease = false;
    float _releaseTime = 0; // seconds of game time
};

using ProjectileContract = std::shared_ptr<AddressableInstantiateContract<Projectile>>;

/// The projectile that a unit or device fires.
class ProjectileContractAttribute : public InstantiateContractAttribute<Projectile> {};

} // namespace game
