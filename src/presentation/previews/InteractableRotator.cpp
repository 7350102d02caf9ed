/*
 * Spins a previewed model about the up axis, choosing one of four modes each frame: automatic
 * turning, following the drag, coasting, or waiting and then easing back to the rest rotation. The
 * model comes from the DataManager under a key, at construction and again when that data changes,
 * and it may be null. Construct has to run before OnEnable, which subscribes to the input manager.
 */
#include "presentation/previews/InteractableRotator.h"

#include "engine/Core.h"
#include "engine/inject/Container.h"
#include "frame/data/DataManager.h"
#include "interface/pointer/InputManager.h"

namespace game {
namespace {

constexpr float kSlowestSpin = 0.06f; // degrees a frame

} // namespace

REGISTER_TYPES(InteractableRotator);

void InteractableRotator::Describe(TypeBuilder<InteractableRotator>& type)
{
    type.Field("_previewTransformKey", &InteractableRotator::_previewTransformKey)
        .Field("_rotationSpeed", &InteractableRotator::_rotationSpeed)
        .Field("_maxSpeed", &InteractableRotator::_maxSpeed)
        .Field("_inertiaDecay", &InteractableRotator::_inertiaDecay)
        .Field("_returnSpeed", &InteractableRotator::_returnSpeed)
        .Field("_delayToReturns", &InteractableRotator::_delayToReturns)
        .Field("_autoRotate", &InteractableRotator::_autoRotate)
        .Field("_autoRotateSpeed", &InteractableRotator::_autoRotateSpeed);
}

void InteractableRotator::Construct(DataManager& dataManager, InputManager& inputManager)
{
    _inputManager = &inputManager;
    OnPlayerPreviewTransformChangedHandler(dataManager.GetData<Transform>(
        _previewTransformKey, this, &InteractableRotator::OnPlayerPreviewTransformChangedHandler));
}

void InteractableRotator::OnEnable()
{
    OnPointerDown.Subscribe(this, &InteractableRotator::OnPointerDownHandler);
    _inputManager->OnPointerUp.Subscribe(this, &InteractableRotator::OnPointerUpHandler);
    PutAtRest();
}

void InteractableRotator::OnDisable()
{
    OnPointerDown.Unsubscribe(this, &InteractableRotator::OnPointerDownHandler);
    if (_inputManager)
        _inputManager->OnPointerUp.UnsubscribeAll(this);
    _touch = false; // the release will go unheard
    PutAtRest();
    UiElement::OnDisable();
}

void InteractableRotator::Update()
{
    UiElement::Update();
    if (_autoRotate) {
        Turn(_autoRotateSpeed);
    } else if (_touch) {
        _timer = _delayToReturns;
        // A positive x turns the model the negative way. With the defaults, 0.2 pixels give 0.2 *
        // 10 = 2 and so -2 degrees, while 5 pixels give 50, held to -3.
        _currentVelocity = -std::clamp(_inputManager->GetTouch(0)->Delta().x * _rotationSpeed, -_maxSpeed, _maxSpeed);
        Turn(_currentVelocity);
    } else if (std::abs(_currentVelocity) > kSlowestSpin) {
        Turn(_currentVelocity);
        // From 3 degrees a frame at a decay of 0.95, the model coasts for 77 frames before the
        // speed is down to 0.06; only then does the delay start to run out.
        _currentVelocity *= _inertiaDecay;
    } else {
        _timer -= Time::DeltaTime();
        if (const Ref<Transform> model = _previewPlayerTransform; model && _timer <= 0)
            model->SetRotation(Slerp(model->Rotation(), kIdentity, Time::DeltaTime() * _returnSpeed));
    }
}

void InteractableRotator::OnPlayerPreviewTransformChangedHandler(Ref<Transform> model)
{
    _previewPlayerTransform = model;
    PutAtRest();
}

void InteractableRotator::Turn(float degrees)
{
    // Multiplying from the left turns the model about the fixed up axis and not its own, which
    // matters once it is tilted.
    if (_previewPlayerTransform)
        _previewPlayerTransform->SetRotation(AngleAxis(degrees, kUp) * _previewPlayerTransform->Rotation());
}

void InteractableRotator::PutAtRest()
{
    if (_previewPlayerTransform)
        _previewPlayerTransform->SetRotation(kIdentity);
}

} // namespace game
