#pragma once

#include "engine/Core.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class AttackData;
class IDamageReceiver;
class Status;
class Unit;

/// Runs the statuses on a unit, side by side, and shows the latest with its particles and outline.
class StatusesController : public Component {
public:
    static void Describe(TypeBuilder<StatusesController>& type);

    /// Starts a copy of the prototype.
    void ApplyStatus(const Status& prototype);
    void StopStatuses();

private:
    void OnEnable() override;
    void OnDisable() override { StopStatuses(); }

    void HandleStatusEnd(Ref<Status> status);
    void Show(const Status& status);
    void Hide(const Status& status);
    std::size_t MaterialSlot() const;
    void SetMaterial(std::shared_ptr<Material> material);

    Ref<Unit> _unit;
    OrderedMap<const Type*, Ref<ParticleSystem>> _statusEffectParticles;
    OrderedMap<const Type*, std::shared_ptr<Material>> _statusEffectMaterials;
    Ref<Renderer> _renderer;
    std::shared_ptr<Material> _basicMaterial;
    std::vector<std::shared_ptr<Status>> _statuses; // oldest first
};

/// Hands the statuses that a hit carries to the unit's controller.
class StatusesReceiver : public Component {
public:
    static void Describe(TypeBuilder<StatusesReceiver>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleHit(Ref<AttackData> hit);

    Ref<StatusesController> _statusesController;
    Ref<IDamageReceiver> _damageReceiver;
};

} // namespace game
