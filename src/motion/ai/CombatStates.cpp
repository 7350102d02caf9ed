/*
 * Runs two attack behaviours of a unit by issuing effect commands and watching attributes to learn
 * when they are done. Enter picks the object to watch and subscribes, the handlers react to its
 * changes, and Exit unsubscribes. Both states mark themselves completed through _stage, at once if
 * there is no target.
 */
#include "motion/ai/CombatStates.h"

#include "combat/devices/Device.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {

void AttackState::Enter(IStateMachine& stateMachine)
{
    UnitState::Enter(stateMachine);
    if (!Target()) {
        _stage = StateStage::Completed;
        return;
    }
    const Ref<IAttributable> device = HeldDevice();
    _swinger = device ? device : _attributable;
    // Subscribed before the command below, so a removal that happens during the command is heard
    // too.
    _swinger->OnAttributeRemoved.Subscribe(this, &AttackState::HandleAttributeRemoving);
    if (device)
        Command<UseEffectAttribute>();
    else
        Command<AttackEffectAttribute>();
}

void AttackState::Exit()
{
    // Uses the stored object, since the held device may have changed since Enter. It is null if
    // Enter found no target.
    if (const Ref<IAttributable> swinger = std::exchange(_swinger, nullptr))
        swinger->OnAttributeRemoved.UnsubscribeAll(this);
}

void AttackState::HandleAttributeRemoving(Tag tag, const IAttribute& attribute)
{
    if (!IsAttribute<EffectsTag, AttackEffectAttribute>(tag, attribute))
        return;
    // Chosen by what is held now, not by what started the swing.
    if (HeldDevice())
        Command<RefreshEffectAttribute>();
    else
        Command<ReloadEffectAttribute>();
    _stage = StateStage::Completed;
}

ShootingState::ShootingState(Ref<IAttributable> attributable, Ref<Transform> transform, float startDelay)
    : UnitState(attributable, transform), _startDelay(startDelay)
{}

void ShootingState::Enter(IStateMachine& stateMachine)
{
    UnitState::Enter(stateMachine);
    if (!Target() || !HeldDevice()) {
        _stage = StateStage::Completed;
        return;
    }
    _weapon = HeldDevice();
    _weapon->OnAttributeAdded.Subscribe(this, &ShootingState::HandleAttributeAdding);
    _weapon->OnAttributeRemoved.Subscribe(this, &ShootingState::HandleAttributeRemoving);
    // A weapon that already needs a reload gets the refresh command and the state ends without a
    // shot.
    if (_weapon->ContainAttribute<EffectsTag, ReloadRequiredAttribute>()) {
        Command<RefreshEffectAttribute>();
        _stage = StateStage::Completed;
    }
}

void ShootingState::Update()
{
    if (_stage == StateStage::Completed)
        return;
    // Ticks even without a target, so the start delay can run out before one is back.
    _delayWatch.Tick(Time::DeltaTime());
    const Ref<ICombatTarget> target = Target();
    if (!target || !_delayWatch.Check(_startDelay))
        return;
    // Turns first, so that the weapon is used facing the target.
    TurnToward(target->Position());
    Command<UseEffectAttribute>();
}

void ShootingState::Exit()
{
    // The next entry has to wait the full start delay again.
    _delayWatch.Reset();
    if (const Ref<Device> weapon = std::exchange(_weapon, nullptr)) {
        weapon->OnAttributeAdded.UnsubscribeAll(this);
        weapon->OnAttributeRemoved.UnsubscribeAll(this);
    }
}

void ShootingState::HandleAttributeAdding(Tag tag, const IAttribute& attribute)
{
    // The state goes on after this command; it completes when the reload effect is removed from
    // the weapon.
    if (IsAttribute<EffectsTag, ReloadRequiredAttribute>(tag, attribute))
        Command<RefreshEffectAttribute>();
}

void ShootingState::HandleAttributeRemoving(Tag tag, const IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, ReloadEffectAttribute>(tag, attribute))
        _stage = StateStage::Completed;
}

} // namespace game
