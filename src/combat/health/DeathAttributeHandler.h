#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace game {

class FactoriesManager;
class LootFactory;
class VFXFactory;

/// Plays a unit's death, drops what it carried and returns it to its pool; then brings it back for its next life.
class DeathAttributeHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<DeathAttributeHandler>& type);
    void Construct(FactoriesManager& factoriesManager);

    virtual void Kill();
    virtual void Resurrect();
    /// Drops the unit's reward one piece at a time.
    Async<> SpawnReward();

protected:
    void OnEnable() override;

    Ref<Animator> _animator;

private:
    void HandleAdded() override { Kill(); }
    void HandleRemoved() override { Resurrect(); }
    void SwitchParts(bool on);
    Async<> ReleaseUnit();

    std::string _deathReactionParam;
    bool _releaseOnDeath = false;
    float _releaseTime = 0; // seconds
    std::vector<Ref<AbstractHandler>> _abstractHandlers;
    std::vector<Ref<GameObject>> _objectsToDisable;
    std::vector<Ref<Collider>> _colliders;
    std::string _deathVFXKey;
    float _deathVFXScale = 1;
    Ref<VFXFactory> _vfxFactory;
    Ref<LootFactory> _lootFactory;
};

} // namespace game
