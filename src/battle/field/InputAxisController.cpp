/*
 * Writes the joystick's direction, turned to match the camera, into the attributable's input axis
 * on each update. The joystick and the camera both come from DataManager and may arrive or change
 * while the component is enabled. The attribute is fetched once, in Awake, and Update relies on
 * it.
 */
#include "battle/field/InputAxisController.h"

#include "attributes/bag/IAttributable.h"
#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"
#include "interface/pointer/InputAxisAttribute.h"
#include "interface/pointer/InputManager.h"
#include "interface/pointer/Joystick.h"

namespace game {
namespace {

constexpr std::string_view kJoystickKey = "Joystick";
// Pushed further than this, the stick counts as pushed all the way.
constexpr float kFullSpeedDeflection = 0.5f;

} // namespace

REGISTER_TYPES(InputAxisController);

void InputAxisController::Describe(TypeBuilder<InputAxisController>& type)
{
    type.Field("_attributable", &InputAxisController::_attributable);
}

void InputAxisController::Construct(DataManager& dataManager)
{
    _dataManager = &dataManager;
}

void InputAxisController::Awake()
{
    _inputAxisAttribute = _attributable->GetAttribute<VariablesTag, InputAxisAttribute>();
}

void InputAxisController::OnEnable()
{
    // The returned value is used at once, and the handler takes in later ones. Either may still be
    // null, which Update allows for.
    _joystick = _dataManager->GetData<Joystick>(kJoystickKey, this, &InputAxisController::HandleJoystickReceiving);
    _mainCamera =
        _dataManager->GetData<Camera>(InputManager::CameraId, this, &InputAxisController::HandleCameraReceiving);
}

void InputAxisController::Update()
{
    if (!_joystick || !_mainCamera)
        return;
    Vector2 stick = _joystick->Direction();
    // A stick at (0, 0.4) is passed on as it is, while (0.6, 0) becomes (1, 0). A resting stick
    // never gets here, so no zero vector is normalized.
    if (Length(stick) > kFullSpeedDeflection)
        stick = Normalized(stick);
    // The stick's y is used as z, the forward axis that LookRotation turns towards the camera's
    // heading.
    const Quaternion heading = LookRotation(Flat(_mainCamera->GetTransform()->Forward()));
    _inputAxisAttribute->SetValue(Flat(heading * Vector3(stick.x, 0, stick.y)));
}

void InputAxisController::OnDisable()
{
    _dataManager->UnsubscribeToDataUpdates<Joystick>(kJoystickKey, this, &InputAxisController::HandleJoystickReceiving);
    _dataManager->UnsubscribeToDataUpdates<Camera>(InputManager::CameraId, this,
                                                   &InputAxisController::HandleCameraReceiving);
}

void InputAxisController::HandleCameraReceiving(Ref<Camera> camera)
{
    _mainCamera = camera;
}

void InputAxisController::HandleJoystickReceiving(Ref<Joystick> joystick)
{
    _joystick = joystick;
}

} // namespace game
