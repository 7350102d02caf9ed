/*
 * Turns pointer releases into `OnButtonClick` while the button is enabled, and raises events when
 * its state or selection is set. The state is only stored and announced here; how it looks is up
 * to the listeners.
 */
#include "interface/buttons/Button.h"

namespace game {

REGISTER_TYPES(Button, CloseButton);

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Field("_defultButtonState", &Button::_defultButtonState)
        .Field("_selectedStateObject", &Button::_selectedStateObject)
        .Field("_isSelected", &Button::_isSelected)
        .Method("Select", &Button::Select)
        .Method("Deselect", &Button::Deselect);
}

void Button::SetState(ButtonState buttonState)
{
    _buttonState = buttonState;
    OnButtonStateChanged.Raise();
}

void Button::Select()
{
    // `_isSelected` is left alone, here and in `Deselect`: it tells which button starts as
    // selected, not which one is selected now.
    ShowSelection(true);
    OnSelected.Raise(*this);
}

void Button::Deselect()
{
    ShowSelection(false);
    OnDeselected.Raise(*this);
}

void Button::Awake()
{
    // A state set before `Awake` wins over the default: a button given `Lock` early stays at
    // `Lock`.
    if (_buttonState == ButtonState::None)
        _buttonState = _defultButtonState;
}

void Button::OnEnable()
{
    OnPointerUp.Subscribe(this, &Button::PointerUpHandle);
}

void Button::OnDisable()
{
    UiElement::OnDisable();
    OnPointerUp.Unsubscribe(this, &Button::PointerUpHandle);
}

void Button::PointerUpHandle()
{
    OnButtonClick.Raise(*this);
}

void Button::ShowSelection(bool isSelected)
{
    if (_selectedStateObject)
        _selectedStateObject->SetActive(isSelected);
}

void CloseButton::Describe(TypeBuilder<CloseButton>& type)
{
    type.Field("_closeObject", &CloseButton::_closeObject);
}

void CloseButton::PointerClick(const InputData& data)
{
    // The base handles the click first, while `_closeObject`, which may contain this button, is
    // still active.
    Button::PointerClick(data);
    _closeObject->SetActive(false);
}

} // namespace game
