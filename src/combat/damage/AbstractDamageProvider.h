#pragma once

#include "combat/damage/IDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "engine/Core.h"
#include "frame/data/DataManager.h"

namespace game {

class PassivesSkillsController;

/// Turns the characteristics of a projectile, weapon or area into hits: the critical roll, the battle's passive
/// bonuses, and everything that a hit carries.
class AbstractDamageProvider : public Component, public IDamageProvider {
public:
    static void Describe(TypeBuilder<AbstractDamageProvider>& type);
    void Construct(DataManager& dataManager) { _dataManager = &dataManager; }

    Ref<IAttributable> Source() const override { return _attributable; }
    void SetDamageSource(Ref<IAttributable> source) { _attributable = source; }

    void ProvideDamage(Ref<IDamageReceiver> receiver, std::optional<Vector3> hitPoint = {}) override;
    /// Builds a hit without delivering it. A finishing strike or an instant kill takes effect here already.
    virtual std::shared_ptr<AttackData> GetBasicDamageData(Ref<IDamageProvider> source, Ref<IDamageReceiver> target);
    void InvokeOnDamageProvided(Ref<AttackData> hit) { OnDamageProvided.Raise(hit); }

    /// What the passives add to the skills of that hero.
    float GetBoostPercent(std::string_view parentUnitId) const;

protected:
    AbstractDamageProvider() = default;

    void OnEnable() override;
    void Deliver(Ref<AttackData> hit, Ref<IDamageReceiver> receiver, std::optional<Vector3> hitPoint);

    /// The factor on the damage: 1 unless the roll succeeds, which also marks the hit.
    static float RollCritical(const IAttributable& source, AttackData& hit);
    float WithSkillBonuses(float damage) const;
    bool RollSkillCritical() const;
    /// Adds the damage, the attacker, the provider, the victim and the source's statuses.
    static void Fill(AttackData& hit, float damage, Ref<IDamageProvider> source, Ref<IDamageReceiver> target);
    static void ScaleDamage(AttackData& hit, float factor);

    Ref<IAttributable> _attributable;

private:
    float ApplyHeroPassives(float damage, AttackData& hit, Ref<IAttributable> victim);
    Vector3 KnockDirection(const AttackData& hit) const;

    bool _isHeroAutoAttack = false;
    bool _isSkillAttack = false;
    bool _isRageAttack = false;
    std::string _parentUnitId; // the hero that a skill belongs to
    bool _debugDamage = false;
    DataManager* _dataManager = nullptr;
    Ref<PassivesSkillsController> _passivesSkillsController;
};

/// Strikes only when another component tells it to.
class SimpleDamageProvider : public AbstractDamageProvider {};

/// Strikes once for each hop of a chain, each with a factor of its own.
class LightningDamageProvider : public AbstractDamageProvider {
public:
    static void Describe(TypeBuilder<LightningDamageProvider>& type);

    using AbstractDamageProvider::ProvideDamage;
    void ProvideDamage(Ref<IDamageReceiver> receiver, int hop, std::optional<Vector3> hitPoint = {});

private:
    OrderedMap<int, float> _hitDamageMultiplier;
};

} // namespace game
