#pragma once

#include "engine/input/InputAction.h"

#include <deque>

namespace engine {

/// Actions that are switched on and off together.
class InputActionMap {
public:
    InputActionMap(const InputMapDefinition& definition, const BindingFilter& filter);

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<InputAction>>& Actions() const { return _actions; }
    /// Throws when the map has no action of that name.
    InputAction& GetAction(std::string_view name) const;

    /// Whether any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<std::shared_ptr<InputAction>> _actions;
};

/// The live actions made from a definition. Iterating yields every action of every map.
class InputActions {
public:
    explicit InputActions(std::shared_ptr<const InputActionsDefinition> definition);
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    auto begin() const { return _actions.begin(); }
    auto end() const { return _actions.end(); }

    /// Throws when there is no map of that name.
    InputActionMap& GetMap(std::string_view name);
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction& action) const;

    std::vector<InputBinding> Bindings() const;
    /// The index, within its action, of the first binding that the mask accepts; -1 and no action when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    BindingFilter& Filter() { return _filter; }

    const std::vector<ControlScheme>& ControlSchemes() const { return _definition->controlSchemes; }
    /// -1 when there is none.
    int FindControlSchemeIndex(std::string_view name) const;

    void Enable();
    void Disable();

private:
    std::shared_ptr<const InputActionsDefinition> _definition;
    BindingFilter _filter;
    std::deque<InputActionMap> _maps;
    std::vector<InputAction*> _actions;
};

} // namespace engine
