#pragma once

#include "attributes/handlers/AttributeHandler.h"

namespace game {

class AttackSpeedBonusAttribute;
class OperationsController;

/// Turns a unit's attack-speed bonus, a percentage, into a shorter time between its attacks.
class AttackSpeedBonusAttributeHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<AttackSpeedBonusAttributeHandler>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleValueChange();

    Ref<OperationsController> _operationsController;
    std::shared_ptr<AttackSpeedBonusAttribute> _attackSpeedBonusAttribute; // the unit's when none is given
};

} // namespace game
