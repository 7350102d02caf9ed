/*
 * Variants of death for blockers, mimics, the player and breakable units, along with boss scaling
 * and loot from unit data. The first three extend Kill: they run the shared death first, then add
 * their own effects and fire an event to the rest of the battle. The others watch an attribute
 * directly and act in HandleAdded. Units are reused, so what a life changes, such as scale,
 * rotation lock or a leftover mark, is reset on disable or on the next enable.
 */
#include "combat/health/SpecialDeaths.h"

#include "battle/board/Cell.h"
#include "battle/events/GameEvents.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "combat/hits/AttackData.h"
#include "combat/hits/CombatAttributes.h"
#include "economy/gacha/Categories.h"
#include "economy/pickups/LootFactory.h"
#include "economy/rewards/RewardAttribute.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Constraint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "frame/events/EventsManager.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/destroyables/Destroyable.h"

namespace game {

REGISTER_TYPES(AnnouncedDeathHandler, BlockerDeathAttributeHandler, MimicDeathAttributeHandler,
               PlayerDeathAttributeHandler, BossEffectAttributeHandler, DestroyableDeathHandler, UnitLootHandler);

void BlockerDeathAttributeHandler::Kill()
{
    // The cells are freed before the event fires, so its listeners already find them empty.
    DeathAttributeHandler::Kill();
    if (const Ref<CellsAttribute> cells = _attributable->GetAttribute<VariablesTag, CellsAttribute>()) {
        for (const Ref<Cell>& cell : CellList(cells->Cells()))
            cell->ResetUnit();
    }
    _eventsManager->Fire(BlockerKilledEvent{Cast<HostableUnit>(_attributable)});
}

void MimicDeathAttributeHandler::Describe(TypeBuilder<MimicDeathAttributeHandler>& type)
{
    type.Field("_transform", &MimicDeathAttributeHandler::_transform)
        .Field("_delayDuration", &MimicDeathAttributeHandler::_delayDuration)
        .Field("_hideDuration", &MimicDeathAttributeHandler::_hideDuration)
        .Field("_rotationLock", &MimicDeathAttributeHandler::_rotationLock);
}

void MimicDeathAttributeHandler::OnEnable()
{
    // OpenAndShrink turned the lock off in the previous life.
    _rotationLock->SetEnabled(true);
    DeathAttributeHandler::OnEnable();
}

void MimicDeathAttributeHandler::OnDisable()
{
    DeathAttributeHandler::OnDisable();
    // The shrink may have finished at zero or been cut short at some size in between, so full
    // scale is restored here for the next life.
    _transform->SetLocalScale(kOne);
}

// The draw opens after 80% of the delay and the shrink starts at its end: with a delay of 2
// seconds, at 1.6 and 2 seconds. Only the waits after the draw depend on the unit staying enabled.
Async<> MimicDeathAttributeHandler::OpenAndShrink()
{
    constexpr float kShareBeforeDraw = 0.8f;
    // Taken before the first wait, so it belongs to this life. A token fetched after the wait
    // could belong to the next one and let an old shrink run in it.
    const CancellationToken life = EnabledToken();
    // The call names the base because this class's own Kill starts this coroutine.
    DeathAttributeHandler::Kill();
    _rotationLock->SetEnabled(false);
    if (_animator)
        _animator->SetTrigger("Death");

    // The draw is owed even if the body is put away first.
    co_await Delay(_delayDuration * kShareBeforeDraw);
    _eventsManager->Fire(OpenGachaRequestEvent{.specificRarity = Make<MysteryCategory>()});
    co_await Delay(_delayDuration * (1 - kShareBeforeDraw), life);
    co_await TweenScale(_transform, 0.0f, _hideDuration).KillOn(life);
}

void PlayerDeathAttributeHandler::Describe(TypeBuilder<PlayerDeathAttributeHandler>& type)
{
    type.Field("_deathParticles", &PlayerDeathAttributeHandler::_deathParticles);
}

void PlayerDeathAttributeHandler::Kill()
{
    DeathAttributeHandler::Kill();
    _deathParticles->Play();
    _eventsManager->Fire<GameLostEvent>();
}

void BossEffectAttributeHandler::Describe(TypeBuilder<BossEffectAttributeHandler>& type)
{
    type.Field("_transform", &BossEffectAttributeHandler::_transform)
        .Field("_defaultScale", &BossEffectAttributeHandler::_defaultScale)
        .Field("_bossScale", &BossEffectAttributeHandler::_bossScale);
}

void BossEffectAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    // The mark may already be there when the unit is enabled; HandleAdded covers one that arrives
    // later.
    _transform->SetLocalScale(Watched() ? _bossScale : _defaultScale);
}

void BossEffectAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // Ends the mark with this life. Nothing here resizes on removal, so the default scale returns
    // at the next OnEnable.
    RemoveWatched();
}

void BossEffectAttributeHandler::HandleAdded()
{
    _transform->SetLocalScale(_bossScale);
}

void DestroyableDeathHandler::Describe(TypeBuilder<DestroyableDeathHandler>& type)
{
    type.Field("_transform", &DestroyableDeathHandler::_transform)
        .Field("_destroyable", &DestroyableDeathHandler::_destroyable)
        .Field("_forceStrength", &DestroyableDeathHandler::_forceStrength);
}

void DestroyableDeathHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // Without this the unit would still carry its death when it is enabled again.
    RemoveWatched();
}

// The push is a unit vector times the strength. With the last hit from (1, 0, 0), the body at (3,
// 0, 0) and a strength of 5, the pieces get (5, 0, 0). The last attack has to be stored before the
// death attribute arrives, or the direction comes from an earlier hit, or is backwards if there
// was none.
void DestroyableDeathHandler::HandleAdded()
{
    const Vector3 push = PushDirection(_attributable->GetValueOr<VariablesTag, LastAttackAttribute>(), *_transform);
    // Detached before the release below, so the pieces stay in the scene when the unit goes.
    _destroyable->GetTransform()->SetParent(nullptr);
    _destroyable->Destroy(push * _forceStrength);
    if (const Ref<SceneObjectInstance> instance = Cast<SceneObjectInstance>(_attributable))
        instance->Release();
}

void UnitLootHandler::Describe(TypeBuilder<UnitLootHandler>& type)
{
    type.Field("_spawnPoint", &UnitLootHandler::_spawnPoint);
}

void UnitLootHandler::Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager)
{
    _lootFactory = factoriesManager.GetFactory<LootFactory>();
    _unitsManager = &unitsManager;
}

void UnitLootHandler::SpawnLoot(std::shared_ptr<IReward> reward)
{
    if (reward)
        _lootFactory->SpawnLoot(std::move(reward), _spawnPoint->Position(), _spawnPoint->Rotation()).Forget();
}

// The reward comes from the data shared by units of this id, not from the unit's own variables as
// in DeathAttributeHandler::SpawnReward. It is also not split: an amount of 5 makes one pickup
// here and five there.
void UnitLootHandler::HandleAdded()
{
    const Ref<UnitData> data = _unitsManager->GetUnitData(_attributable->GetValueOr<ParametersTag, UnitAttribute>());
    SpawnLoot(data->GetValueOr<StaticsTag, RewardAttribute>());
}

} // namespace game
