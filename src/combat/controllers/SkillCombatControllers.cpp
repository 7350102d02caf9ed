/*
 * Makes a skill shoot by adding ShootEffectAttribute to its unit, once the base class has found
 * the parent unit a frame after waking. SkillCombatController polls in Update, while the other two
 * subscribe to the parent's OnAttributeAdded and unsubscribe when disabled. Until the parent is
 * found _parentUnit is null, so each path checks it before polling or subscribing. The
 * chance-based controller also keeps its last outcome between parent shots.
 */
#include "combat/controllers/SkillCombatControllers.h"

#include "attributes/values/Characteristics.h"
#include "battle/passives/PassivesSkillsController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsManager.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/shooting/Firing.h"
#include "combat/targets/CombatTarget.h"
#include "frame/data/DataManager.h"
#include "screens/health/PopUpTextController.h"

namespace game {

namespace {

constexpr float kDoubleSkillDelay = 0.25f;
constexpr Color kDoubleSkillColor{0.0f, 1.0f, 1.0f};

} // namespace

REGISTER_TYPES(AbstractSkillController, SkillCombatController, DependentSkillCombatController,
               RageSkillCombatController);

void AbstractSkillController::Describe(TypeBuilder<AbstractSkillController>& type)
{
    type.Field("_skillUnit", &AbstractSkillController::_skillUnit);
}

void AbstractSkillController::Construct(UnitsManager& unitsManager, DataManager& dataManager)
{
    _unitsManager = &unitsManager;
    _dataManager = &dataManager;
}

Async<> AbstractSkillController::FindParent()
{
    co_await NextFrame();
    _parentUnit = FindParentUnit(*_skillUnit, *_unitsManager, *_dataManager);
}

Ref<ICombatTarget> AbstractSkillController::OwnTarget() const
{
    return _skillUnit->GetValueOr<VariablesTag, CombatTargetAttribute>();
}

Ref<ICombatTarget> AbstractSkillController::ParentTarget() const
{
    return _parentUnit ? _parentUnit->GetValueOr<VariablesTag, CombatTargetAttribute>() : nullptr;
}

bool AbstractSkillController::GetReady()
{
    RefreshIfRequired(*_skillUnit);
    return !IsBusy(*_skillUnit);
}

void AbstractSkillController::ShootAt(Ref<ICombatTarget> target)
{
    // The target is written before the shoot effect is added, so whatever reacts to the effect
    // already finds the new target.
    if (target != OwnTarget())
        _skillUnit->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(target);
    _skillUnit->AddAttribute<EffectsTag, ShootEffectAttribute>();
}

void SkillCombatController::ProcessCombat()
{
    // GetReady comes before the target lookup, so a reload that is due is requested even when the
    // parent has nothing to shoot at.
    if (!_parentUnit || !GetReady())
        return;
    if (const Ref<ICombatTarget> target = ParentTarget())
        ShootAt(target);
}

void DependentSkillCombatController::Describe(TypeBuilder<DependentSkillCombatController>& type)
{
    type.Field("_popUpTextController", &DependentSkillCombatController::_popUpTextController)
        .Field("_useSkillTarget", &DependentSkillCombatController::_useSkillTarget);
}

Async<> DependentSkillCombatController::WatchParent()
{
    co_await NextFrame(EnabledToken());
    if (!_parentUnit)
        co_return;

    _parentUnit->OnAttributeAdded.Subscribe(this, &DependentSkillCombatController::OnParentAttributeAddedHandler);
    RefreshChance();
    _passivesSkillsController = _dataManager->GetData<PassivesSkillsController>(PassivesSkillsController::kDataKey);
}

void DependentSkillCombatController::OnDisable()
{
    if (_parentUnit)
        _parentUnit->OnAttributeAdded.Unsubscribe(this, &DependentSkillCombatController::OnParentAttributeAddedHandler);
}

void DependentSkillCombatController::OnParentAttributeAddedHandler(Tag tag, const IAttribute& attribute)
{
    // During rage the method leaves before rolling, so _wasActivated keeps its value from the last
    // shot outside rage.
    if (!IsAttribute<EffectsTag, ShootEffectAttribute>(tag, attribute) ||
        _parentUnit->ContainAttribute<EffectsTag, RageEffectAttribute>())
        return;

    const float roll = Random::Value();
    // With a chance of 0.3, a roll of 0.2 fires the skill; the parent's next shot then cannot,
    // even on a roll of 0.1, but it clears the flag and the third shot may fire again. A chance of
    // 1 thus fires on every other shot. The test against 0 matters because a roll of exactly 0
    // would otherwise pass with no chance at all. The flag records the roll, not the outcome: it
    // stays set even if TryShoot finds the skill busy or without a target.
    _wasActivated = !_wasActivated && _currentShotChance != 0 && roll <= _currentShotChance;
    if (!_wasActivated)
        return;

    TryShoot(false);
    if (_passivesSkillsController && _passivesSkillsController->IsChanceBonus<DoubleSkillAttribute>())
        ShootAgain().Forget();
}

Async<> DependentSkillCombatController::ShootAgain()
{
    // TryShoot checks readiness and target afresh after the wait, so the second shot and its
    // pop-up are dropped if the skill is still busy by then.
    co_await Delay(kDoubleSkillDelay, EnabledToken());
    TryShoot(true);
}

void DependentSkillCombatController::TryShoot(bool isDoubleShoot)
{
    const Ref<ICombatTarget> target = _useSkillTarget ? OwnTarget() : ParentTarget();
    if (!GetReady() || !target)
        return;

    // The roll for this shot is already made, so the value read here counts from the parent's next
    // shot on.
    RefreshChance();
    ShootAt(target);
    if (isDoubleShoot)
        _popUpTextController->ShowText("DOUBLE SKILL!", kDoubleSkillColor);
}

void DependentSkillCombatController::RefreshChance()
{
    _currentShotChance = _skillUnit->GetValueOr<CharacteristicsTag, ShootChanceAttribute>();
}

Async<> RageSkillCombatController::WatchParent()
{
    // On the first enabling the parent is still unknown and a frame must pass; on later ones it is
    // kept, and the subscription is made at once.
    if (!_parentUnit)
        co_await NextFrame(EnabledToken());
    if (_parentUnit)
        _parentUnit->OnAttributeAdded.Subscribe(this, &RageSkillCombatController::TryShot);
}

void RageSkillCombatController::OnDisable()
{
    if (_parentUnit)
        _parentUnit->OnAttributeAdded.Unsubscribe(this, &RageSkillCombatController::TryShot);
}

void RageSkillCombatController::TryShot(Tag, const IAttribute& attribute)
{
    if (Is<RageShotEffectAttribute>(&attribute))
        Shot();
}

void RageSkillCombatController::Shot()
{
    // Unlike the other controllers, this one asks for no reload and uses only the skill's own
    // target. Both rage effects come off the parent together when the shot cannot be made.
    if (IsBusy(*_skillUnit) || !OwnTarget()) {
        _parentUnit->RemoveAttribute<EffectsTag, RageEffectAttribute>();
        _parentUnit->RemoveAttribute<EffectsTag, RageShotEffectAttribute>();
    } else {
        _skillUnit->AddAttribute<EffectsTag, ShootEffectAttribute>();
    }
}

} // namespace game
