/*
 * Reads a unit's state from its attributes: its id, its death and its operations controller are
 * looked up there rather than held in fields. Upgrades are passed on to that controller, and a
 * death attribute added while the unit is enabled is announced through OnDead.
 */
#include "battle/units/Unit.h"

#include "attributes/bag/DataAttributes.h"
#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationsController.h"
#include "battle/units/UnitAttributes.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

REGISTER_TYPES(Unit, HostableUnit, DraggableUnit);

std::string Unit::Id() const
{
    return GetValueOr<ParametersTag, UnitAttribute>();
}

bool Unit::IsDead() const
{
    return ContainAttribute<EffectsTag, DeathAttribute>();
}

void Unit::ApplyDataAttributes(const IAttributable& unitData)
{
    CopyDataAttributes(unitData, *this);
    // Follows the copy, so that the controller starts from the new values. A unit may lack one
    // here, but the methods that apply operations need it.
    if (const Ref<OperationsController> operations = Operations())
        operations->Initialize();
}

Ref<OperationsController> Unit::Operations() const
{
    return GetValueOr<ParametersTag, OperationsControllerAttribute>();
}

void Unit::ApplyOperationsSet(const OperationSetData& set, Ref<IAttributable> attributesOrigin)
{
    Operations()->ApplyOperationsSet(set, attributesOrigin);
}

void Unit::ApplyOperationsSet(std::string_view setId)
{
    Operations()->ApplyOperationsSet(setId);
}

void Unit::ApplyOperationInfo(const std::shared_ptr<OperationInfo>& info)
{
    Operations()->AddOperationInfo(info);
}

void Unit::OnEnable()
{
    OnAttributeAdded.Subscribe(this, &Unit::CheckDeath);
}

void Unit::OnDisable()
{
    OnAttributeAdded.Unsubscribe(this, &Unit::CheckDeath);
    // Comes last, so that the unit no longer listens when it goes back to its pool.
    Release();
}

void Unit::CheckDeath(Tag tag, const IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, DeathAttribute>(tag, attribute))
        OnDead.Raise(this);
}

} // namespace game
