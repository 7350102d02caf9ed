/*
 * Builds live actions from a shared definition, map by map, and finds them again by name, id or
 * binding. The constructor fills the maps, which own the actions, and beside them a flat list of
 * plain pointers that iteration and searches across maps use. Enabling and disabling pass down
 * through the maps instead. One filter, held here, is handed to every action by reference.
 */
#include "engine/input/InputActions.h"

#include "engine/core/Error.h"

namespace engine {

InputActionMap::InputActionMap(const InputMapDefinition& definition, const BindingFilter& filter)
    : _name(definition.name)
{
    // InputAction keeps its definition and filter as references, so both must stay in place for as
    // long as the action lives.
    for (const InputActionDefinition& action : definition.actions)
        _actions.push_back(Make<InputAction>(action, _name, filter));
}

InputAction& InputActionMap::GetAction(std::string_view name) const
{
    const auto found = std::ranges::find(_actions, name, &InputAction::Name);
    if (found == _actions.end())
        throw Error("The input map \"{}\" has no action \"{}\"", _name, name);
    return **found;
}

bool InputActionMap::IsEnabled() const
{
    // A map without actions counts as disabled.
    return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}

void InputActionMap::Enable()
{
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionMap::Disable()
{
    std::ranges::for_each(_actions, &InputAction::Disable);
}

InputActions::InputActions(std::shared_ptr<const InputActionsDefinition> definition)
    : _definition(std::move(definition))
{
    for (const InputMapDefinition& map : _definition->maps) {
        // The plain pointers stay good because a shared pointer in the map owns each action, and
        // maps are added only here.
        for (const auto& action : _maps.emplace_back(map, _filter).Actions())
            _actions.push_back(action.get());
    }
}

InputActionMap& InputActions::GetMap(std::string_view name)
{
    const auto found = std::ranges::find(_maps, name, &InputActionMap::Name);
    if (found == _maps.end())
        throw Error("There is no input map \"{}\"", name);
    return *found;
}

InputAction* InputActions::FindAction(std::string_view nameOrId, bool throwIfNotFound) const
{
    for (InputAction* action : _actions) {
        // Actions are tried in the order of the definition, so when two maps share an action name,
        // the earlier map's action is found. GetMap followed by GetAction reaches the other.
        if (action->Name() == nameOrId || action->Id() == nameOrId)
            return action;
    }
    if (throwIfNotFound)
        throw Error("There is no input action \"{}\"", nameOrId);
    return nullptr;
}

bool InputActions::Contains(const InputAction& action) const
{
    return std::ranges::find(_actions, &action) != _actions.end();
}

std::vector<InputBinding> InputActions::Bindings() const
{
    std::vector<InputBinding> all;
    for (const InputAction* action : _actions)
        all.insert(all.end(), action->Bindings().begin(), action->Bindings().end());
    return all;
}

int InputActions::FindBinding(const InputBinding& mask, InputAction*& action) const
{
    for (InputAction* candidate : _actions) {
        const auto& bindings = candidate->Bindings();
        // Accepts is called on the mask, so the mask's empty texts match anything; empty texts of
        // the candidate binding do not.
        const auto found = std::ranges::find_if(bindings, std::bind_front(&InputBinding::Accepts, &mask));
        if (found != bindings.end()) {
            action = candidate;
            return static_cast<int>(found - bindings.begin());
        }
    }
    action = nullptr;
    return -1;
}

int InputActions::FindControlSchemeIndex(std::string_view name) const
{
    const auto& schemes = ControlSchemes();
    const auto found = std::ranges::find(schemes, name, &ControlScheme::name);
    return found == schemes.end() ? -1 : static_cast<int>(found - schemes.begin());
}

void InputActions::Enable()
{
    std::ranges::for_each(_maps, &InputActionMap::Enable);
}

void InputActions::Disable()
{
    std::ranges::for_each(_maps, &InputActionMap::Disable);
}

} // namespace engine
