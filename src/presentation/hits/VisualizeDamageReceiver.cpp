/*
 * Turns hits on a unit into tinted drops, limited by a cooldown. HandleHit chooses where they
 * start and which way they fly, and Spray spawns the effect and colours it. Update only runs the
 * stopwatch: it sleeps once the cooldown is over, and HandleHit wakes it after each reset.
 */
#include "presentation/hits/VisualizeDamageReceiver.h"

#include "combat/damage/DamageReceivers.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/effects/VFXFactory.h"

namespace game {

REGISTER_TYPES(VisualizeDamageReceiver);

void VisualizeDamageReceiver::Describe(TypeBuilder<VisualizeDamageReceiver>& type)
{
    type.Field("_combatTarget", &VisualizeDamageReceiver::_combatTarget)
        .Field("_simpleDamageReceiver", &VisualizeDamageReceiver::_simpleDamageReceiver)
        .Field("_idBloodVFX", &VisualizeDamageReceiver::_idBloodVFX)
        .Field("_randomRange", &VisualizeDamageReceiver::_randomRange)
        .Field("_spawnCoolDown", &VisualizeDamageReceiver::_spawnCoolDown)
        .Field("_baseColor", &VisualizeDamageReceiver::_baseColor)
        .Field("_glowColor", &VisualizeDamageReceiver::_glowColor)
        .Field("_cubemapColor", &VisualizeDamageReceiver::_cubemapColor);
}

void VisualizeDamageReceiver::Construct(FactoriesManager& factoriesManager)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
}

// Drops already tinted keep their colours, but a spawn still being awaited takes the new ones, as
// Spray reads the fields after the wait.
void VisualizeDamageReceiver::SetColor(Color baseColor, Color glowColor, Color cubemapColor)
{
    _baseColor = baseColor;
    _glowColor = glowColor;
    _cubemapColor = cubemapColor;
}

void VisualizeDamageReceiver::OnEnable()
{
    _simpleDamageReceiver->OnDamageReceived.Subscribe(this, &VisualizeDamageReceiver::HandleHit);
}

void VisualizeDamageReceiver::OnDisable()
{
    _simpleDamageReceiver->OnDamageReceived.Unsubscribe(this, &VisualizeDamageReceiver::HandleHit);
}

void VisualizeDamageReceiver::Update()
{
    // Once the cooldown is over, counting on changes nothing that a hit sees until it starts the cooldown again.
    _coolDown.Tick(Time::DeltaTime());
    if (_coolDown.Check(_spawnCoolDown))
        SleepUpdate();
}

void VisualizeDamageReceiver::HandleHit(Ref<AttackData> hit)
{
    // A refused hit leaves the stopwatch alone, so steady fire cannot hold the drops back: with
    // 0.1 seconds, a hit 0.05 after a spray is refused and one at 0.12 is shown.
    if (!_coolDown.Check(_spawnCoolDown))
        return;
    _coolDown.Reset();
    // Without this a sleeping Update would not tick, and the cooldown would never end.
    WakeUpdate();

    const Vector3 center = _combatTarget->CenterPosition();
    if (const Ref<MoveDirectionAttribute> knock = hit->GetAttribute<VariablesTag, MoveDirectionAttribute>()) {
        // Drops fly against the knock, or along it when the hit has the axe attribute.
        const bool cutsThrough = hit->ContainAttribute<EffectsTag, AxeEffectAttribute>();
        const Vector3 point = hit->GetValueOr<VariablesTag, HitPointAttribute>(center);
        Spray(point, cutsThrough ? knock->Value() : -knock->Value()).Forget();
    } else {
        // With no direction known, the drops start at a random point around the centre and face
        // back towards it.
        const Vector3 offset = Random::InsideUnitSphere() * _randomRange;
        Spray(center + offset, -offset).Forget();
    }
}

Async<> VisualizeDamageReceiver::Spray(Vector3 position, Vector3 direction)
{
    if (const Ref<VFXInstance> drops = co_await _vfxFactory->SpawnVFX(_idBloodVFX, position, LookRotation(direction)))
        TintDrops(*drops->GetParticleSystem(), _baseColor, _glowColor, _cubemapColor);
}

} // namespace game
