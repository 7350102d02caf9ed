/*
 * Plays the look that belongs to the button's state: its pressed steps on pointer down, its
 * resting steps on pointer up and on each state change. `_lastStates` remembers the look whose
 * resting steps were started last, so that they are interrupted before the next ones start.
 */
#include "interface/buttons/ButtonStateController.h"

#include "engine/inject/Container.h"

namespace game {

REGISTER_TYPES(ButtonStateController);

void ButtonStateController::Describe(TypeBuilder<ButtonStateController>& type)
{
    type.Field("_button", &ButtonStateController::_button)
        .Field("_buttonStates", &ButtonStateController::_buttonStates);
}

void ButtonStateController::Construct(Container& container)
{
    for (const auto& [state, look] : _buttonStates)
        container.Inject(look);
}

void ButtonStateController::OnEnable()
{
    for (const auto& [state, look] : _buttonStates)
        look->Initialize(nullptr);
    // With the old look remembered, the call below would interrupt steps that were just
    // initialized, and an `InstantBehaviour` among them would apply itself at once.
    _lastStates = nullptr;
    // The button's `Awake` has to come before this: until then its state may be `None`, and
    // `CurrentLook` throws for a state that has no look.
    SetCurrentState();

    _button->OnButtonStateChanged.Subscribe(this, &ButtonStateController::SetCurrentState);
    _button->OnPointerUp.Subscribe(this, &ButtonStateController::SetCurrentState);
    _button->OnPointerDown.Subscribe(this, &ButtonStateController::SetPressedState);
}

void ButtonStateController::OnDisable()
{
    if (!_button)
        return;
    _button->OnButtonStateChanged.UnsubscribeAll(this);
    _button->OnPointerUp.UnsubscribeAll(this);
    _button->OnPointerDown.UnsubscribeAll(this);
}

ButtonStateBehaviour& ButtonStateController::CurrentLook() const
{
    const ButtonState state = _button->GetButtonState();
    if (const auto* look = _buttonStates.TryGet(state))
        return **look;
    throw Error("The button {} has no look for state {}", _button->ObjectName(), static_cast<int>(state));
}

void ButtonStateController::SetPressedState()
{
    CurrentLook().ExecutePressed().Forget();
}

void ButtonStateController::SetCurrentState()
{
    if (_lastStates)
        _lastStates->Interrupt();
    _lastStates = &CurrentLook();
    _lastStates->Execute().Forget();
}

} // namespace game
