/*
 * On its owner's death this brings any health left to 0, passes damage to the receivers found on
 * colliders around the owner, and starts a visual effect. The centre and radius are read once and
 * used for both the overlap query and the effect, so what is seen matches what is hurt.
 */
#include "motion/projectiles/impacts/ExplosionHandler.h"

#include "attributes/values/Characteristics.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/GameplayAttributes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/effects/VFXFactory.h"

namespace game {
namespace {

constexpr std::size_t kMaxColliders = 30;

} // namespace

REGISTER_TYPES(ExplosionHandler);

void ExplosionHandler::Describe(TypeBuilder<ExplosionHandler>& type)
{
    type.Field("_damageLayers", &ExplosionHandler::_damageLayers)
        .Field("_damageProvider", &ExplosionHandler::_damageProvider)
        .Field("_explosionVfx", &ExplosionHandler::_explosionVfx);
}

void ExplosionHandler::Construct(FactoriesManager& factoriesManager)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
}

void ExplosionHandler::HandleAdded()
{
    if (const auto health = _attributable->GetAttribute<CharacteristicsTag, HealthAttribute>())
        health->SetValue(0);

    const Vector3 center = GetTransform()->Position();
    const float radius = _attributable->GetValueOr<CharacteristicsTag, ExplosionRadiusAttribute>();

    // The query fills this fixed array, so one blast deals with at most 30 colliders.
    std::array<Collider*, kMaxColliders> buffer{};
    for (const Collider* collider : Physics::OverlapSphere(center, radius, buffer, _damageLayers)) {
        // Colliders on the damage layers need not have a receiver; those without one are passed
        // over.
        if (const Ref<IDamageReceiver> receiver = collider->GetComponent<IDamageReceiver>())
            _damageProvider->ProvideDamage(receiver);
    }
    _vfxFactory->SpawnVFX(_explosionVfx, center, kIdentity, radius).Forget();
}

} // namespace game
