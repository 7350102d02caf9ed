/*
 * Turns the drag of a finger into a direction and moves the stick to match. PointerDown places and
 * shows the base, PointerDrag computes the deflection, and SetDirection stores it for Direction
 * and for the events that Update raises. LetGo hides the base and centres the stick, on a pointer
 * release from the input manager or on disabling. Construct must run before OnEnable, which uses
 * both managers.
 */
#include "interface/pointer/Joystick.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/DataManager.h"
#include "interface/pointer/InputManager.h"

namespace game {

REGISTER_TYPES(Joystick);

namespace {

constexpr std::string_view kCameraKey = "UI Camera";

} // namespace

void Joystick::Describe(TypeBuilder<Joystick>& type)
{
    type.Field("_baseTransform", &Joystick::_baseTransform)
        .Field("_stickTransform", &Joystick::_stickTransform)
        .Field("_radius", &Joystick::_radius)
        .Field("_referenceResolution", &Joystick::_referenceResolution)
        .Field("_smoothingCurve", &Joystick::_smoothingCurve);
}

void Joystick::Construct(DataManager& dataManager, InputManager& inputManager)
{
    _dataManager = &dataManager;
    _inputManager = &inputManager;
}

Vector2 Joystick::Direction() const
{
    return IsInteractable() ? _direction : Vector2();
}

void Joystick::PointerDown(const InputData& data)
{
    if (!IsInteractable())
        return;
    // The base goes where the contact began, which is also the point that AbsoluteDelta measures
    // from. If the conversion gives no point, the anchored position is zero.
    const auto point = RectOf(*this).ScreenPointToLocal(data.Touch->InitPosition(), _camera.Get());
    _baseTransform->SetAnchoredPosition(point.value_or(Vector2()));
    _baseTransform->GetGameObject()->SetActive(true);
    Interactable::PointerDown(data);
}

void Joystick::PointerDrag(const InputData& data)
{
    // A hidden stick would not hear the release that has to follow.
    if (!IsActiveAndEnabled())
        return;
    // On a 540 by 960 screen the default reference gives a scale of 2, so with a radius of 100 a
    // drag of 30 pixels gives 0.6, and from 50 pixels on the length stays 1.
    const Vector2 deflection = ClampLength(data.Touch->AbsoluteDelta() * ScaleFactor() / _radius, 1.0f);
    // The curve gives a factor, not the final length: a value of 0.5 at deflection 0.6 makes the
    // length 0.3.
    SetDirection(deflection * _smoothingCurve.Evaluate(Length(deflection)));
    Interactable::PointerDrag(data);
}

void Joystick::OnEnable()
{
    _inputManager->OnPointerUp.Subscribe(this, &Joystick::LetGo);
    _camera = _dataManager->GetData<Camera>(kCameraKey, this, &Joystick::HandleCameraReceiving);
}

void Joystick::OnDisable()
{
    _inputManager->OnPointerUp.Unsubscribe(this, &Joystick::LetGo);
    _dataManager->UnsubscribeToDataUpdates<Camera>(kCameraKey, this, &Joystick::HandleCameraReceiving);
    // Without this the stick would come back visible and deflected when enabled again.
    LetGo();
}

void Joystick::Update()
{
    if (!IsInteractable() || _direction == _cachedDirection)
        return;
    OnHorizontalChanged.Raise(_direction.x);
    OnVerticalChanged.Raise(_direction.y);
    OnDirectionChanged.Raise(_direction);
}

void Joystick::HandleCameraReceiving(Ref<Camera> camera)
{
    _camera = camera;
}

/// Reference pixels per screen pixel. Not kept, as the window can be resized.
float Joystick::ScaleFactor() const
{
    const Vector2 scale = _referenceResolution / Vector2(Screen::Size());
    // The smaller ratio wins: a 1080 by 960 screen gives 1 and 2 by default, so 1 is used.
    return std::min(scale.x, scale.y);
}

void Joystick::SetDirection(Vector2 direction)
{
    _cachedDirection = std::exchange(_direction, direction);
    _stickTransform->SetAnchoredPosition(direction * _radius);
}

void Joystick::LetGo()
{
    _baseTransform->GetGameObject()->SetActive(false);
    SetDirection({});
}

} // namespace game
