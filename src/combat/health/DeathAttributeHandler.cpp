/*
 * Runs a unit's death and its return to life. When the death attribute arrives, Kill starts the
 * reward drop, switches the living parts off, fires the animation and effect, and may start a
 * timed release. When it goes, Resurrect switches the same parts on and resets the animator.
 * OnEnable clears a death left from the previous life, so a pooled unit starts alive.
 */
#include "combat/health/DeathAttributeHandler.h"

#include "battle/units/Unit.h"
#include "economy/pickups/LootFactory.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/effects/VFXFactory.h"

namespace game {

REGISTER_TYPES(DeathAttributeHandler);

void DeathAttributeHandler::Describe(TypeBuilder<DeathAttributeHandler>& type)
{
    type.Field("_animator", &DeathAttributeHandler::_animator)
        .Field("_deathReactionParam", &DeathAttributeHandler::_deathReactionParam)
        .Field("_releaseOnDeath", &DeathAttributeHandler::_releaseOnDeath)
        .Field("_releaseTime", &DeathAttributeHandler::_releaseTime)
        .Field("_abstractHandlers", &DeathAttributeHandler::_abstractHandlers)
        .Field("_objectsToDisable", &DeathAttributeHandler::_objectsToDisable)
        .Field("_colliders", &DeathAttributeHandler::_colliders)
        .Field("_deathVFXKey", &DeathAttributeHandler::_deathVFXKey)
        .Field("_deathVFXScale", &DeathAttributeHandler::_deathVFXScale);
}

void DeathAttributeHandler::Construct(FactoriesManager& factoriesManager)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
    _lootFactory = factoriesManager.GetFactory<LootFactory>();
}

void DeathAttributeHandler::Kill()
{
    SpawnReward().Forget();
    SwitchParts(false);
    if (_animator)
        _animator->SetTrigger(_deathReactionParam);
    if (!_deathVFXKey.empty())
        _vfxFactory->SpawnVFX(_deathVFXKey, GetTransform()->Position(), kIdentity, _deathVFXScale).Forget();
    if (_releaseOnDeath)
        ReleaseUnit().Forget();
}

void DeathAttributeHandler::Resurrect()
{
    SwitchParts(true);
    if (_animator) {
        // Rebind drops the death state, and advancing by zero seconds applies the starting pose at
        // once, so no frame shows the old one.
        _animator->Rebind();
        _animator->Advance(0);
    }
}

// Splits the reward into single pickups: an amount of 3 gives three pickups of 1, each awaited
// before the next. The position is read for each piece, so later ones follow a body that moves. A
// unit without the attribute drops nothing, and an amount of 0 skips the loop.
Async<> DeathAttributeHandler::SpawnReward()
{
    const Ref<RewardAttribute> carried = _attributable->GetAttribute<VariablesTag, RewardAttribute>();
    if (!carried)
        co_return;
    const std::shared_ptr<ItemReward> reward = Cast<ItemReward>(carried->Value());
    if (!reward)
        throw Error(fmt::format("{} carries a reward that is not an item", ObjectName()));
    const auto piece = Make<ItemReward>(reward->ItemId(), 1);
    for (int dropped = 0; dropped < reward->Amount(); ++dropped)
        co_await _lootFactory->SpawnLoot(piece, GetTransform()->Position(), kIdentity);
}

void DeathAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    // Removing a leftover death reaches Resurrect through HandleRemoved, so both branches end in a
    // revival.
    if (Watched())
        RemoveWatched();
    else
        Resurrect();
}

// Kill passes false and Resurrect true, so the three lists may hold only parts that belong on
// while the unit lives.
void DeathAttributeHandler::SwitchParts(bool on)
{
    for (const Ref<GameObject>& object : _objectsToDisable)
        object->SetActive(on);
    for (const Ref<AbstractHandler>& handler : _abstractHandlers)
        on ? handler->Activate() : handler->Deactivate();
    for (const Ref<Collider>& collider : _colliders)
        collider->SetEnabled(on);
}

Async<> DeathAttributeHandler::ReleaseUnit()
{
    // The token ends the wait if the unit is disabled first, so an old death can't release the
    // unit in its next life.
    if (_releaseTime > 0)
        co_await Delay(_releaseTime, EnabledToken());
    if (const Ref<Unit> unit = Cast<Unit>(_attributable))
        unit->Release();
}

} // namespace game
