/*
 * Launches projectiles from a device when an effect is added to it: the shoot effect for guns, the
 * use effect for throwables. Both look for a target, await Launch, and then take the effect off,
 * so the effect stays on the device for as long as the action lasts. It also comes off when there
 * is no target. Launch asks the virtual SpawnPoint for its start, which lets throwables supply
 * their own.
 */
#include "combat/commands/DeviceShotHandlers.h"

#include "attributes/values/Characteristics.h"
#include "combat/devices/Device.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/shooting/Firing.h"
#include "combat/targets/CombatTarget.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "engine/animation/Animator.h"
#include "frame/factories/FactoriesManager.h"
#include "motion/projectiles/Projectile.h"
#include "motion/projectiles/ProjectilesFactory.h"

namespace game {

REGISTER_TYPES(DeviceShotHandler, Gameplay::ShootAttributeHandler, ThrowableSkillUseHandler);

void DeviceShotHandler::Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager)
{
    _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
    _itemsManager = &itemsManager;
}

Ref<ICombatTarget> DeviceShotHandler::OwnersTarget() const
{
    // The target is kept on the owner, not on the device. The result is null if this is no device,
    // if it has no owner, or if the owner has no target.
    const Ref<Device> device = Cast<Device>(_attributable);
    const Ref<IAttributable> owner = device ? device->Owner() : nullptr;
    return owner ? owner->GetValueOr<VariablesTag, CombatTargetAttribute>() : nullptr;
}

Ref<Transform> DeviceShotHandler::SpawnPoint() const
{
    return _attributable->GetValueOr<ParametersTag, SpawnPointAttribute>();
}

Async<> DeviceShotHandler::Launch(Vector3 targetPosition)
{
    // The device must carry an item that the items manager has data for, and have a spawn point.
    const auto itemData = _itemsManager->GetItemData(_attributable->GetValueOr<ParametersTag, ItemAttribute>());
    const Ref<Transform> muzzle = SpawnPoint();
    co_await _projectilesFactory->SpawnProjectile(itemData->GetValueOr<StaticsTag, ProjectileContractAttribute>(),
                                                  _attributable, muzzle->Position(), targetPosition,
                                                  muzzle->Rotation());
}

void Gameplay::ShootAttributeHandler::Describe(TypeBuilder<ShootAttributeHandler>& type)
{
    type.Field("_animator", &ShootAttributeHandler::_animator);
}

void Gameplay::ShootAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // Frees the gun at once, instead of leaving the effect on until a shot in progress has run its
    // course.
    if (_attributable)
        _attributable->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

void Gameplay::ShootAttributeHandler::HandleAttributeAdding(Tag tag, IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, ShootEffectAttribute>(tag, attribute))
        Shoot().Forget();
}

Async<> Gameplay::ShootAttributeHandler::Shoot()
{
    if (const Ref<ICombatTarget> target = OwnersTarget()) {
        // Taken before the launch, so that the attack interval can be counted from the shot and
        // not from the end of the launch.
        const double shotTime = Time::Elapsed();
        // The round is spent before the launch and whatever comes of it. Without a target none is
        // spent.
        _attributable->GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>()->DecreaseValue(1);
        if (_animator)
            _animator->SetTrigger("Attack");
        // Launch gets the target's centre as it is now, a fixed point and not the target itself.
        // The result is not looked at, so the wait and the removal follow either way.
        co_await Succeeds(Launch(target->CenterPosition()));
        co_await WaitOut(_attributable->GetAttribute<CharacteristicsTag, AttackRateAttribute>(), shotTime);
    }
    _attributable->RemoveAttribute<EffectsTag, ShootEffectAttribute>();
}

void ThrowableSkillUseHandler::Describe(TypeBuilder<ThrowableSkillUseHandler>& type)
{
    type.Field("_targetsMask", &ThrowableSkillUseHandler::_targetsMask)
        .Field("_spawnPointAttribute", &ThrowableSkillUseHandler::_spawnPointAttribute);
}

Ref<Transform> ThrowableSkillUseHandler::SpawnPoint() const
{
    // The handler's own attribute may be absent or hold no transform; both cases fall back to the
    // device's spawn point.
    if (const Ref<Transform> own = _spawnPointAttribute ? _spawnPointAttribute->Value() : nullptr)
        return own;
    return DeviceShotHandler::SpawnPoint();
}

void ThrowableSkillUseHandler::HandleAttributeAdding(Tag tag, IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, UseEffectAttribute>(tag, attribute))
        Throw().Forget();
}

Async<> ThrowableSkillUseHandler::Throw()
{
    if (const Ref<ICombatTarget> target = ChooseTarget())
        co_await Succeeds(Launch(target->Position()));
    _attributable->RemoveAttribute<EffectsTag, UseEffectAttribute>();
}

Ref<ICombatTarget> ThrowableSkillUseHandler::ChooseTarget() const
{
    const Vector3 origin = SpawnPoint()->Position();
    const float range = _attributable->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>();
    auto candidates = CombatTargetsProvider::GetTargets(origin, range, _targetsMask);
    // The owner's target is dropped just when something else is in range: of two candidates the
    // other one is hit, while a lone candidate is kept even if the owner is aiming at it. If the
    // owner has no target, nothing is dropped.
    if (candidates.size() > 1)
        std::erase(candidates, OwnersTarget());
    // Nearest to the spawn point, from which the range was measured too.
    return CombatTargetsProvider::GetClosestTarget(candidates, origin);
}

} // namespace game
