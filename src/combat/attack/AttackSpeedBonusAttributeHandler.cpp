/*
 * Listens to the attack-speed bonus while enabled, and on each change hands the operations
 * controller a new constant factor for the attack rate.
 */
#include "combat/attack/AttackSpeedBonusAttributeHandler.h"

#include "attributes/operations/OperationInfo.h"
#include "attributes/operations/OperationsController.h"
#include "attributes/values/Characteristics.h"

namespace game {

REGISTER_TYPES(AttackSpeedBonusAttributeHandler);

void AttackSpeedBonusAttributeHandler::Describe(TypeBuilder<AttackSpeedBonusAttributeHandler>& type)
{
    type.Field("_operationsController", &AttackSpeedBonusAttributeHandler::_operationsController)
        .Field("_attackSpeedBonusAttribute", &AttackSpeedBonusAttributeHandler::_attackSpeedBonusAttribute);
}

void AttackSpeedBonusAttributeHandler::Awake()
{
    // OnEnable subscribes to this attribute, so it has to be settled by then.
    if (!_attackSpeedBonusAttribute)
        _attackSpeedBonusAttribute =
            Share(_attributable->GetAttribute<CharacteristicsTag, AttackSpeedBonusAttribute>());
}

void AttackSpeedBonusAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    _attackSpeedBonusAttribute->OnValueChanged.Subscribe(this, &AttackSpeedBonusAttributeHandler::HandleValueChange);
}

void AttackSpeedBonusAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_attackSpeedBonusAttribute)
        _attackSpeedBonusAttribute->OnValueChanged.Unsubscribe(this,
                                                               &AttackSpeedBonusAttributeHandler::HandleValueChange);
}

void AttackSpeedBonusAttributeHandler::HandleValueChange()
{
    // The rate is a time between attacks, so a higher bonus gives a smaller factor: 0 gives 1, 25
    // gives 100 / 125 = 0.8, and 100 gives 0.5, which halves the wait.
    const float factor = 100 / (_attackSpeedBonusAttribute->Value() + 100);
    // Replace asks for the new factor to take the place of the last one. If they piled up, a bonus
    // going from 25 to 100 would leave 0.8 * 0.5 = 0.4 instead of 0.5.
    _operationsController->AddOperationInfo(OperationInfo::Constant<AttackRateAttribute>(
        "Attack Speed Bonus", OperationType::Multiply, SelectionBehavior::Replace, factor));
}

} // namespace game
