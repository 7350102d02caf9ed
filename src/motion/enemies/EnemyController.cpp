/*
 * Drives the state machine on frames and physics steps until a death attribute is added. Disabling
 * clears the machine and the death mark, so a derived class has to add its states again on each
 * enable, after calling the base OnEnable.
 */
#include "motion/enemies/EnemyController.h"

#include "combat/effects/EffectAttributes.h"
#include "motion/ai/MovementStates.h"

namespace game {

REGISTER_TYPES(EnemyController);

void EnemyController::Describe(TypeBuilder<EnemyController>& type)
{
    type.Field("_attributable", &EnemyController::_attributable).Field("_transform", &EnemyController::_transform);
}

void EnemyController::OnEnable()
{
    _attributable->OnAttributeAdded.Subscribe(this, &EnemyController::HandleAttributeAdding);
}

std::shared_ptr<IState> EnemyController::MakeIdleState() const
{
    // The forward direction is read once, when the state is built.
    return Make<IdleState>(_attributable, _transform, _transform->Forward(), true);
}

void EnemyController::Update()
{
    if (!_isDead)
        _stateMachine.LogicUpdate();
}

void EnemyController::FixedUpdate()
{
    if (!_isDead)
        _stateMachine.FixedUpdate();
}

void EnemyController::OnDisable()
{
    _attributable->OnAttributeAdded.UnsubscribeAll(this);
    _isDead = false;
    _stateMachine.Reset();
}

void EnemyController::HandleAttributeAdding(Tag tag, const IAttribute& attribute)
{
    // This only stops the updates; the machine is not reset until OnDisable.
    if (IsAttribute<EffectsTag, DeathAttribute>(tag, attribute))
        _isDead = true;
}

} // namespace game
