/*
 * These components listen to buttons from `OnEnable` to `OnDisable`. The screen handlers share
 * their subscription through a base class and differ in `PointerUpHundle`, which passes
 * `_screenType` to the `UiManager`; `Construct` has to supply that manager before the first
 * release. The swap handler instead sets the states of a list of buttons.
 */
#include "interface/buttons/ButtonHandlers.h"

#include "interface/elements/UiManager.h"

namespace game {

REGISTER_TYPES(ScreenButtonHandler, OpenScreenButtonHandler, HideScreenButtonHandler, SwapButtonsHandler);

void ScreenButtonHandler::Describe(TypeBuilder<ScreenButtonHandler>& type)
{
    type.Field("_button", &ScreenButtonHandler::_button).Field("_screenType", &ScreenButtonHandler::_screenType);
}

void ScreenButtonHandler::Construct(UiManager& uiManager)
{
    _uiManager = &uiManager;
}

void ScreenButtonHandler::OnEnable()
{
    _button->OnPointerUp.Subscribe(this, &ScreenButtonHandler::PointerUpHundle);
}

void ScreenButtonHandler::OnDisable()
{
    // The button may already be gone when this component is disabled.
    if (_button)
        _button->OnPointerUp.UnsubscribeAll(this);
}

void OpenScreenButtonHandler::Describe(TypeBuilder<OpenScreenButtonHandler>& type)
{
    type.Field("_screenOrder", &OpenScreenButtonHandler::_screenOrder);
}

void OpenScreenButtonHandler::PointerUpHundle()
{
    // The handler does not wait for the screen to be shown, so the result is dropped.
    _uiManager->ShowUiElement(_screenOrder, _screenType).Forget();
}

void HideScreenButtonHandler::PointerUpHundle()
{
    _uiManager->HideAllUiElement(_screenType);
}

void SwapButtonsHandler::Describe(TypeBuilder<SwapButtonsHandler>& type)
{
    type.Field("_buttons", &SwapButtonsHandler::_buttons);
}

void SwapButtonsHandler::OnEnable()
{
    for (const Ref<Button>& button : _buttons)
        button->OnButtonClick.Subscribe(this, &SwapButtonsHandler::PointerUpHandle);
}

void SwapButtonsHandler::OnDisable()
{
    for (const Ref<Button>& button : _buttons) {
        if (button)
            button->OnButtonClick.UnsubscribeAll(this);
    }
}

void SwapButtonsHandler::PointerUpHandle(Button& clickedButton)
{
    // The clicked button comes last, so whoever hears of its change finds the others already
    // switched. Of three buttons, a click on the second sets the first and third to `NoCurrency`,
    // then the second to `Active`.
    for (const Ref<Button>& button : _buttons) {
        if (button != &clickedButton)
            button->SetState(ButtonState::NoCurrency);
    }
    clickedButton.SetState(ButtonState::Active);
}

} // namespace game
