#pragma once

#include "engine/core/OrderedMap.h"
#include "interface/buttons/Button.h"
#include "interface/buttons/ButtonStateBehaviour.h"

namespace game {

/// Dresses a button in the look of its state. It must come after the button among the object's components.
class ButtonStateController : public Component {
public:
    static void Describe(TypeBuilder<ButtonStateController>& type);
    void Construct(Container& container);

private:
    void OnEnable() override;
    void OnDisable() override;

    ButtonStateBehaviour& CurrentLook() const;
    void SetPressedState();
    void SetCurrentState();

    Ref<Button> _button;
    OrderedMap<ButtonState, std::shared_ptr<ButtonStateBehaviour>> _buttonStates;
    Ref<ButtonStateBehaviour> _lastStates;
};

} // namespace game
