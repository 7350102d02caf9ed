#pragma once

#include "combat/health/DeathAttributeHandler.h"

namespace engine {
class ParticleSystem;
class RotationConstraint;
} // namespace engine

namespace game {

class Destroyable;
class EventsManager;
class IReward;
class UnitsManager;

/// Base of the deaths that the rest of the battle hears of.
class AnnouncedDeathHandler : public DeathAttributeHandler {
public:
    void Construct(EventsManager& eventsManager) { _eventsManager = &eventsManager; }

protected:
    AnnouncedDeathHandler() = default;

    EventsManager* _eventsManager = nullptr;
};

/// Frees the cells that a blocker stood on.
class BlockerDeathAttributeHandler : public AnnouncedDeathHandler {
public:
    void Kill() override;
};

/// Opens a draw of mystery cards, after which the mimic shrinks away.
class MimicDeathAttributeHandler : public AnnouncedDeathHandler {
public:
    static void Describe(TypeBuilder<MimicDeathAttributeHandler>& type);

    void Kill() override { OpenAndShrink().Forget(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> OpenAndShrink();

    Ref<Transform> _transform;
    float _delayDuration = 0; // seconds before it starts to shrink
    float _hideDuration = 0;  // seconds
    Ref<RotationConstraint> _rotationLock;
};

/// Loses the battle.
class PlayerDeathAttributeHandler : public AnnouncedDeathHandler {
public:
    static void Describe(TypeBuilder<PlayerDeathAttributeHandler>& type);

    void Kill() override;

private:
    Ref<ParticleSystem> _deathParticles;
};

/// Draws a unit larger from when it is marked as a boss until the end of that life.
class BossEffectAttributeHandler : public AttributeHandlerOf<EffectsTag, BossEffectAttribute> {
public:
    static void Describe(TypeBuilder<BossEffectAttributeHandler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAdded() override;

    Ref<Transform> _transform;
    Vector3 _defaultScale = kOne;
    Vector3 _bossScale = kOne;
};

/// Bursts a breakable unit into pieces that stay behind, pushed away from its last hit.
class DestroyableDeathHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<DestroyableDeathHandler>& type);

private:
    void OnDisable() override;
    void HandleAdded() override;

    Ref<Transform> _transform;
    Ref<Destroyable> _destroyable;
    float _forceStrength = 0;
};

/// Drops the reward that the unit's data names, as one pickup.
class UnitLootHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<UnitLootHandler>& type);
    void Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager);

    /// No reward drops nothing.
    void SpawnLoot(std::shared_ptr<IReward> reward);

private:
    void HandleAdded() override;

    Ref<Transform> _spawnPoint;
    Ref<LootFactory> _lootFactory;
    UnitsManager* _unitsManager = nullptr;
};

} // namespace game
