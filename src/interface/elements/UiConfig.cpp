/*
 * Registers the fields that list the interface elements by class; an entry may give just its
 * contract, leaving IsSingleton at false.
 */
#include "interface/elements/UiConfig.h"

namespace game {

REGISTER_TYPES(UiConfig);

void UiElementParameters::Describe(TypeBuilder<UiElementParameters>& type)
{
    type.Field("Contract", &UiElementParameters::Contract)
        .Field("IsSingleton", &UiElementParameters::IsSingleton)
        .Shorthand("Contract");
}

void UiConfig::Describe(TypeBuilder<UiConfig>& type)
{
    type.Field("_elementsContracts", &UiConfig::_elementsContracts);
}

} // namespace game
