#pragma once

#include "interface/elements/UiElement.h"

namespace game {

class InputManager;

/// A panel across which the player drags to spin a previewed model. Let go, the model coasts and later turns back.
class InteractableRotator : public UiElement {
public:
    static void Describe(TypeBuilder<InteractableRotator>& type);
    void Construct(DataManager& dataManager, InputManager& inputManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPlayerPreviewTransformChangedHandler(Ref<Transform> model);
    void OnPointerDownHandler() { _touch = true; }
    void OnPointerUpHandler() { _touch = false; }
    void Turn(float degrees);
    void PutAtRest();

    std::string _previewTransformKey;
    float _rotationSpeed = 10; // degrees a pixel
    float _maxSpeed = 3;       // degrees a frame, like the other turns
    float _inertiaDecay = 0.95f;
    float _returnSpeed = 2;
    float _delayToReturns = 2;
    bool _autoRotate = false;
    float _autoRotateSpeed = 2;

    float _timer = 0;
    bool _touch = false;
    float _currentVelocity = 0;
    Ref<InputManager> _inputManager;
    Ref<Transform> _previewPlayerTransform;
};

} // namespace game
