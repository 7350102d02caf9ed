#pragma once

#include "engine/async/Async.h"
#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/input/InputActionsDefinition.h"
#include "engine/input/InputControl.h"

#include <map>
#include <optional>

namespace engine {

struct PointerState;

/// The composites that bindings may name, each with the names of its parts in slot order.
class InputComposites : public System {
public:
    void Register(const std::string& name, std::vector<std::string> parts) { _parts[name] = std::move(parts); }
    int SlotOf(const std::string& composite, const std::string& part) const;

private:
    std::map<std::string, std::vector<std::string>> _parts;
};

/// Narrows which bindings count. An empty filter lets all through.
struct BindingFilter {
    std::optional<InputBinding> mask;
    std::optional<std::vector<std::string>> devices;
};

/// A named value composed of several controls. While enabled it reports every change of any of them.
class InputAction : public virtual Object {
public:
    InputAction(const InputActionDefinition& definition, const std::string& mapName, const BindingFilter& filter);

    /// A button went down; raised before `OnPerformed`.
    Event<const InputAction&> OnStarted;
    Event<const InputAction&> OnPerformed;
    /// The last button came up, or the action was disabled with one down.
    Event<const InputAction&> OnCanceled;

    const std::string& Name() const { return _definition.name; }
    const std::string& Id() const { return _id; }
    const std::vector<InputBinding>& Bindings() const { return _definition.bindings; }

    bool IsEnabled() const { return _isEnabled; }
    void Enable();
    void Disable();

    /// Of several controls in one slot, the one of greatest magnitude speaks.
    Vector2 ReadVector(int slot) const;
    float ReadFloat(int slot) const { return ReadVector(slot).x; }
    bool ReadButton(int slot) const { return ReadFloat(slot) > 0.0f; }

private:
    struct Part {
        const InputBinding* binding;
        int slot;
        InputControl control;
    };

    bool Counts(const Part& part) const;
    bool IsAnyButtonDown() const;
    Async<> CheckInitialState();
    void OnPointerChanged(int finger, const PointerState& state);
    void Perform();

    const InputActionDefinition& _definition;
    const BindingFilter& _filter;
    std::string _id;
    std::vector<Part> _parts;
    bool _isEnabled = false;
    bool _isStarted = false;
};

} // namespace engine
