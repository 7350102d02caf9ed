/*
 * Lists for reflection the fields of each input definition type, from the whole asset down to a
 * single binding, and decides whether one binding, used as a mask, accepts another.
 */
#include "engine/input/InputActionsDefinition.h"

namespace engine {

REGISTER_TYPES(InputActionsDefinition);

void InputBinding::Describe(TypeBuilder<InputBinding>& type)
{
    type.Field("name", &InputBinding::name).Field("path", &InputBinding::path).Field("group", &InputBinding::group);
}

bool InputBinding::Accepts(const InputBinding& other) const
{
    // An empty text in the mask agrees with anything; a filled one must be equal, so case counts
    // and there are no wildcards.
    const auto agrees = [&](std::string InputBinding::* text) {
        return (this->*text).empty() || this->*text == other.*text;
    };
    // A mask with only a group accepts each binding of that group, and a wholly empty mask accepts
    // all.
    return agrees(&InputBinding::name) && agrees(&InputBinding::path) && agrees(&InputBinding::group);
}

void InputActionDefinition::Describe(TypeBuilder<InputActionDefinition>& type)
{
    type.Field("name", &InputActionDefinition::name).Field("bindings", &InputActionDefinition::bindings);
}

void InputMapDefinition::Describe(TypeBuilder<InputMapDefinition>& type)
{
    type.Field("name", &InputMapDefinition::name).Field("actions", &InputMapDefinition::actions);
}

void ControlScheme::Describe(TypeBuilder<ControlScheme>& type)
{
    type.Field("name", &ControlScheme::name).Field("devices", &ControlScheme::devices);
}

void InputActionsDefinition::Describe(TypeBuilder<InputActionsDefinition>& type)
{
    type.Field("maps", &InputActionsDefinition::maps).Field("controlSchemes", &InputActionsDefinition::controlSchemes);
}

} // namespace engine
