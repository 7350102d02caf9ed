#pragma once

#include "attributes/bag/AttributableSceneInstance.h"
#include "attributes/bag/TaggedAttribute.h"
#include "attributes/values/ContractAttributes.h"

namespace game {

/// One pooled shot. Its mover flies it, its detector finds what it hits, and the death marker ends it.
class Projectile : public AttributableSceneInstance {
public:
    static void Describe(TypeBuilder<Projectile>& type);

    /// Shares a shooter's or a parent's attribute for one life, or takes its value if it has one of that class.
    void BorrowAttribute(Tag tag, const std::shared_ptr<IAttribute>& attribute);
    void DropBorrowedAttributes();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Async<> ReleaseDelayed();

    bool _autoRelease = false;
    float _releaseTime = 0; // seconds of game time
    std::vector<TaggedAttribute> _borrowed;
};

using ProjectileContract = std::shared_ptr<AddressableInstantiateContract<Projectile>>;

/// The projectile that a unit or device fires.
class ProjectileContractAttribute : public InstantiateContractAttribute<Projectile> {};

} // namespace game
