/*
 * Turns pointer changes into the started, performed and canceled events of an action. The
 * constructor resolves each part of the composite binding to a slot and a control. Once enabled,
 * the action listens to `Input`, and a change of a finger that one of its parts uses leads to
 * `Perform`, which compares the buttons with `_isStarted`. That flag pairs each start with one
 * cancel, whether by release or by `Disable`.
 */
#include "engine/input/InputAction.h"

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"

namespace engine {

// The slot is the part's place in the registered list: the third part gives 2.
int InputComposites::SlotOf(const std::string& composite, const std::string& part) const
{
    const auto parts = _parts.find(composite);
    if (parts == _parts.end())
        throw Error("No input composite is registered as \"{}\"", composite);
    const auto slot = std::ranges::find(parts->second, part);
    if (slot == parts->second.end())
        throw Error("The input composite \"{}\" has no part \"{}\"", composite, part);
    return static_cast<int>(slot - parts->second.begin());
}

InputAction::InputAction(const InputActionDefinition& definition, const std::string& mapName,
                         const BindingFilter& filter)
    : _definition(definition), _filter(filter), _id(mapName + '/' + definition.name)
{
    const auto& composites = GetSystem<InputComposites>();
    // The first binding names the composite and the rest are its parts; with no bindings the
    // offset must stay 0, as the span has nothing to skip. `_parts` keeps pointers to these
    // bindings, so the definition passed in must outlive the action and its bindings must not
    // move.
    for (const InputBinding& binding : std::span(definition.bindings).subspan(definition.bindings.empty() ? 0 : 1)) {
        const int slot = composites.SlotOf(definition.bindings.front().path, binding.name);
        _parts.push_back({&binding, slot, InputControl(binding.path)});
    }
}

void InputAction::Enable()
{
    // A repeated call returns here, so the action is subscribed only once.
    if (std::exchange(_isEnabled, true))
        return;
    GetSystem<Input>().OnPointerChanged.Subscribe(this, &InputAction::OnPointerChanged);
    CheckInitialState().Forget();
}

void InputAction::Disable()
{
    if (!std::exchange(_isEnabled, false))
        return;
    GetSystem<Input>().OnPointerChanged.Unsubscribe(this, &InputAction::OnPointerChanged);
    // An action stopped while held still announces its end.
    if (std::exchange(_isStarted, false))
        OnCanceled.Raise(*this);
}

// Of several controls on one slot the longest vector wins, and the earlier one on a tie: (0, 3)
// with square 9 beats (2, 2) with square 8.
Vector2 InputAction::ReadVector(int slot) const
{
    const Input& input = GetSystem<Input>();
    Vector2 greatest;
    for (const Part& part : _parts) {
        if (part.slot != slot || !Counts(part))
            continue;
        if (const Vector2 value = part.control.Read(input); SqrLength(value) > SqrLength(greatest))
            greatest = value;
    }
    return greatest;
}

// A missing mask or device list accepts everything, while a list that is present but empty accepts
// nothing.
bool InputAction::Counts(const Part& part) const
{
    const auto& [mask, devices] = _filter;
    return (!mask || mask->Accepts(*part.binding)) &&
           (!devices || std::ranges::find(*devices, part.control.Device()) != devices->end());
}

bool InputAction::IsAnyButtonDown() const
{
    return std::ranges::any_of(_parts,
                               [this](const Part& part) { return part.control.IsButton() && ReadButton(part.slot); });
}

/// A finger that was already down when the action was enabled is reported without having to move first.
Async<> InputAction::CheckInitialState()
{
    co_await NextFrame();
    // Checked after the wait, since the action may have been disabled or started by a pointer
    // change in the meantime.
    if (_isEnabled && !_isStarted && IsAnyButtonDown())
        Perform();
}

void InputAction::OnPointerChanged(int finger, const PointerState&)
{
    // One change performs the action at most once, however many parts use that finger.
    if (std::ranges::any_of(_parts, [&](const Part& part) { return part.control.Finger() == finger && Counts(part); }))
        Perform();
}

// A press raises started then performed, a change while held only performed, and a release
// performed then canceled. The flag is updated before the handlers run.
void InputAction::Perform()
{
    const bool isDown = IsAnyButtonDown();
    const bool wasDown = std::exchange(_isStarted, isDown);
    if (isDown && !wasDown)
        OnStarted.Raise(*this);
    OnPerformed.Raise(*this);
    if (wasDown && !isDown)
        OnCanceled.Raise(*this);
}

} // namespace engine
