#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "engine/Core.h"

namespace game {

class AttackData;
class DismembermentController;
class LastAttackAttribute;
class RagdollController;

/// Base of what knocks a unit's ragdoll away from whoever has hit it.
class RagdollHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<RagdollHandler>& type);

protected:
    /// Backward, when there is no hit or it names no attacker.
    Vector3 AwayFromAttacker(const AttackData* hit) const;

    Ref<Transform> _transform; // where the push lands
    Ref<RagdollController> _ragdollController;
    float _knockbackForce = 0;
};

/// Knocks a living unit down with every hit that hurts.
class RagdollHitHandler : public RagdollHandler {
private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleHit(std::shared_ptr<AttackData> hit);

    Ref<LastAttackAttribute> _lastAttackAttribute;
};

/// Drops a dead unit for good, perhaps in pieces.
class RagdollDeathHandler : public RagdollHandler {
public:
    static void Describe(TypeBuilder<RagdollDeathHandler>& type);

private:
    void HandleAttributeAdding(Tag tag, IAttribute& attribute) override;

    Ref<DismembermentController> _dismembermentController;
};

} // namespace game
