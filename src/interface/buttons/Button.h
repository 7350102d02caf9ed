#pragma once

#include "interface/buttons/ISelectable.h"
#include "interface/elements/UiElement.h"

namespace game {

/// A look, and a note for the button's owner: a button clicks in every state.
enum class ButtonState { None = -1, Active, Lock, NoCurrency, Pressed, Unpressed };

/// A push button. It clicks whenever a press on it ends, however long it was and also by sliding off.
class Button : public UiElement, public ISelectable {
public:
    static void Describe(TypeBuilder<Button>& type);

    Event<> OnButtonStateChanged;
    Event<Button&> OnButtonClick;

    ButtonState GetButtonState() const { return _buttonState; }
    void SetState(ButtonState buttonState);

    bool IsSelected() const override { return _isSelected; }
    void Select() override;
    void Deselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointerUpHandle();
    void ShowSelection(bool isSelected);

    ButtonState _defultButtonState = ButtonState::Active;
    Ref<GameObject> _selectedStateObject;
    bool _isSelected = false;
    ButtonState _buttonState = ButtonState::None;
};

/// A button that switches an object off when tapped.
class CloseButton : public Button {
public:
    static void Describe(TypeBuilder<CloseButton>& type);

    void PointerClick(const InputData& data) override;

private:
    Ref<GameObject> _closeObject;
};

} // namespace game
