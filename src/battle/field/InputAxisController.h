#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
}

namespace game {

class DataManager;
class IAttributable;
class InputAxisAttribute;
class Joystick;

/// Steers the player's character with the joystick: up on the stick is up on the screen.
class InputAxisController : public Component {
public:
    static void Describe(TypeBuilder<InputAxisController>& type);
    void Construct(DataManager& dataManager);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void HandleCameraReceiving(Ref<Camera> camera);
    void HandleJoystickReceiving(Ref<Joystick> joystick);

    Ref<IAttributable> _attributable;
    Ref<DataManager> _dataManager;
    Ref<Camera> _mainCamera;
    Ref<Joystick> _joystick;
    Ref<InputAxisAttribute> _inputAxisAttribute;
};

} // namespace game
