#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>
#include <vector>

namespace engine {

/// An action's first binding names a composite; each one after it ties a part of that composite to a control.
struct InputBinding {
    static void Describe(TypeBuilder<InputBinding>& type);
    bool operator==(const InputBinding&) const = default;

    /// As a mask, a binding accepts those that agree with every text it fills in.
    bool Accepts(const InputBinding& other) const;

    std::string name;
    std::string path;
    std::string group;
};

struct InputActionDefinition {
    static void Describe(TypeBuilder<InputActionDefinition>& type);

    std::string name;
    std::vector<InputBinding> bindings;
};

struct InputMapDefinition {
    static void Describe(TypeBuilder<InputMapDefinition>& type);

    std::string name;
    std::vector<InputActionDefinition> actions;
};

/// A way to play: the binding group of the same name and the devices it requires.
struct ControlScheme {
    static void Describe(TypeBuilder<ControlScheme>& type);

    std::string name;
    std::vector<std::string> devices;
};

/// Says which controls drive which named actions.
struct InputActionsDefinition : Asset {
    static void Describe(TypeBuilder<InputActionsDefinition>& type);

    std::vector<InputMapDefinition> maps;
    std::vector<ControlScheme> controlSchemes;
};

} // namespace engine
