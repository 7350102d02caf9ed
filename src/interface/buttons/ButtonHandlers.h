#pragma once

#include "interface/buttons/Button.h"

namespace game {

class UiManager;

/// Does something to a class of screen when a press on its button ends.
class ScreenButtonHandler : public Component {
public:
    static void Describe(TypeBuilder<ScreenButtonHandler>& type);
    void Construct(UiManager& uiManager);

protected:
    virtual void PointerUpHundle() = 0;

    const Type* _screenType = nullptr;
    UiManager* _uiManager = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _button;
};

/// Shows a screen on a layer.
class OpenScreenButtonHandler : public ScreenButtonHandler {
public:
    static void Describe(TypeBuilder<OpenScreenButtonHandler>& type);

private:
    void PointerUpHundle() override;

    int _screenOrder = 0;
};

/// Hides every screen of a class.
class HideScreenButtonHandler : public ScreenButtonHandler {
    void PointerUpHundle() override;
};

/// Makes tabs of some buttons: the one clicked last is `Active`, the others `NoCurrency`.
class SwapButtonsHandler : public Component {
public:
    static void Describe(TypeBuilder<SwapButtonsHandler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void PointerUpHandle(Button& clickedButton);

    std::vector<Ref<Button>> _buttons;
};

} // namespace game
