#pragma once

#include "combat/damage/AbstractDamageProvider.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/ITriggerListener.h"
#include "frame/utilities/StopWatch.h"

namespace game {

class Unit;

/// Base of the providers that strike whatever of certain layers is in an area.
class AreaDamageProvider : public AbstractDamageProvider {
public:
    static void Describe(TypeBuilder<AreaDamageProvider>& type);

protected:
    AreaDamageProvider() = default;

    /// Null for a collider on another layer, or without a receiver.
    Ref<IDamageReceiver> ReceiverOf(const Collider& collider) const;
    Vector3 ContactPoint(const Collider& collider) const;
    float TickRate() const;
    /// Advances the watch by this frame, and starts it again when a tick is due.
    bool IsTickDue(StopWatch& watch) const;

    LayerMask _damagablesMask;
};

/// Strikes whatever enters its trigger, once.
class TriggerDamageProvider : public AreaDamageProvider, public ITriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Strikes everything inside its trigger at every tick.
class TickableTriggerDamageProvider : public AreaDamageProvider, public ITriggerListener {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Async<> BringFirstTickForward();
    void Forget(Ref<IDamageReceiver> receiver);
    void HandleUnitDeath(Ref<Unit> unit);

    OrderedMap<Ref<IDamageReceiver>, Vector3> _damageReceivers; // with the point at which each came in
    StopWatch _stopWatch;
};

/// Base of the providers whose area is a sphere.
class SphereDamageProvider : public AreaDamageProvider {
public:
    static void Describe(TypeBuilder<SphereDamageProvider>& type);

protected:
    SphereDamageProvider() = default;

    void StrikeSphere();

private:
    Ref<Transform> _transform;
    float _radius = 0;
};

/// Strikes everything in its sphere on its first frame and at every tick.
class TickDamageProvider : public SphereDamageProvider {
private:
    void OnEnable() override;
    void Update() override;

    StopWatch _stopWatch;
};

/// Strikes everything in its sphere once, a little after it appears.
class AutoDamageProvider : public SphereDamageProvider {
public:
    static void Describe(TypeBuilder<AutoDamageProvider>& type);

private:
    void OnEnable() override;
    Async<> StrikeAfterDelay();

    float _delay = 0; // seconds
};

} // namespace game
