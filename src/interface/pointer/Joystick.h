#pragma once

#include "engine/math/Curve.h"
#include "interface/pointer/IDirectionProvider.h"
#include "interface/pointer/Interactable.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace game {

class DataManager;
class InputManager;

/// A floating stick that appears wherever a finger lands on its area. Lifting any finger lets it go.
class Joystick : public Interactable, public IDirectionProvider {
public:
    static void Describe(TypeBuilder<Joystick>& type);
    void Construct(DataManager& dataManager, InputManager& inputManager);

    Vector2 Direction() const override;
    void PointerDown(const InputData& data) override;
    void PointerDrag(const InputData& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleCameraReceiving(Ref<Camera> camera);
    float ScaleFactor() const;
    void SetDirection(Vector2 direction);
    void LetGo();

    Ref<RectTransform> _baseTransform;
    Ref<RectTransform> _stickTransform;
    float _radius = 0.0f; // reference pixels
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    Curve _smoothingCurve;

    Vector2 _direction;
    Vector2 _cachedDirection;
    Ref<Camera> _camera;
    Ref<DataManager> _dataManager;
    Ref<InputManager> _inputManager;
};

} // namespace game
