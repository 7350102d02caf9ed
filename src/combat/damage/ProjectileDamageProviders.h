#pragma once

#include "combat/damage/AbstractDamageProvider.h"
#include "engine/physics/Physics.h"

namespace game {

class ProjectileCollisionDetector;

/// Strikes what its projectile runs into; the projectile may then stick in it, or die.
class ProjectileDamageProvider : public AbstractDamageProvider {
public:
    static void Describe(TypeBuilder<ProjectileDamageProvider>& type);

    virtual void HandleCollisionDetection(const RaycastHit& collision);

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool PassesThrough(const RaycastHit& collision) const;
    /// Returns the receiver that was struck, if any.
    Ref<IDamageReceiver> Strike(const RaycastHit& collision);
    /// Sticks in what was struck and dies, as far as the template asks for either.
    void EndFlight(const RaycastHit& collision, Ref<IDamageReceiver> struck);

private:
    void Attach(const RaycastHit& collision, const IDamageReceiver& struck);

    Ref<ProjectileCollisionDetector> _collisionDetector;
    bool _destroyOnHit = false;
    bool _hitTriggers = false;
    bool _damageOnHit = true;
    bool _setParent = false;
    bool _parentFromAttribute = false;
};

/// Passes through `PierceAmountAttribute` colliders and ends at the next.
class PierceProjectileDamageProvider : public ProjectileDamageProvider {
public:
    void HandleCollisionDetection(const RaycastHit& collision) override;

private:
    void OnEnable() override;

    int _currentPierce = 0;
    Ref<Collider> _previousCollider;
};

/// Survives the hits after which it will bounce. Bounces that find no target are paid out on the last victim.
class RicochetProjectileDamageProvider : public ProjectileDamageProvider {
public:
    void HandleCollisionDetection(const RaycastHit& collision) override;
    std::shared_ptr<AttackData> GetBasicDamageData(Ref<IDamageProvider> source, Ref<IDamageReceiver> target) override;

private:
    void OnEnable() override;
    int RicochetAmount() const;

    Ref<Collider> _previousCollider;
};

/// Cuts through everything, but strikes the same collider twice running only after a cooldown.
class ChakramDamageProvider : public ProjectileDamageProvider {
public:
    static void Describe(TypeBuilder<ChakramDamageProvider>& type);

    void HandleCollisionDetection(const RaycastHit& collision) override;

private:
    void OnEnable() override;

    float _hitCooldown = 1; // seconds
    Ref<Collider> _lastHitCollider;
    double _lastHitTime = 0;
};

/// Deals a percentage of the spear's damage to whatever it brushes past.
class TitanSpearDamageProvider : public ProjectileDamageProvider {
public:
    static void Describe(TypeBuilder<TitanSpearDamageProvider>& type);

    void HandleCollisionDetection(const RaycastHit& collision) override;
    std::shared_ptr<AttackData> GetBasicDamageData(Ref<IDamageProvider> source, Ref<IDamageReceiver> target) override;

private:
    void OnEnable() override;
    void Update() override;

    float _staticTimer = 1; // seconds without a strike before the last victim can be struck again
    float _uncollisionTimer = 0;
    Ref<Collider> _previousCollider;
};

} // namespace game
