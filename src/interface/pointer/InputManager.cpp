/*
 * Receives touch reports from the input actions and keeps one slot of state for each finger. Every
 * report first updates the touch and the element under it, raising exit and enter calls on a
 * change, and is then sorted into press, drag or release by comparing its contact with the last
 * one. Press, drag and release go to the element selected at the press, not to the one now under
 * the finger. Elements are looked for on the interface first and then in the world through the
 * cameras.
 */
#include "interface/pointer/InputManager.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "frame/data/DataManager.h"
#include "frame/startup/Installer.h"
#include "interface/pointer/Interactable.h"
#include "interface/pointer/TouchControls.h"

namespace game {

class InputManagerInstaller : public EntryPointInstaller<InputManager> {};

REGISTER_TYPES(InputManager, InputManagerInstaller);

namespace {

constexpr float kRestingScrollSpeed = 1.0f; // interface units per second

Ref<GameObject> CastIntoWorld(const Camera* camera, Vector2 position)
{
    if (!camera)
        return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(position));
    return hit ? hit->BodyObject() : nullptr;
}

// True if any hit at the position, not just the front one, lies in a scroll view that is still
// moving: a speed of 40 counts, 0.5 does not.
bool IsScrollingAt(Vector2 position)
{
    return std::ranges::any_of(GetSystem<InterfaceSystem>().Raycast(position), [](const Ref<RectTransform>& hit) {
        const auto scrollView = hit->GetComponentInParent<ScrollView>();
        return scrollView && Length(scrollView->Velocity()) > kRestingScrollSpeed;
    });
}

} // namespace

InputManager::InputManager() : _touchControls(std::make_unique<TouchControls>()) {}

InputManager::~InputManager() = default;

void InputManager::Construct(DataManager& dataManager)
{
    _camera = dataManager.GetData<Camera>(CameraId, this, &InputManager::OnCameraChangeHandler);
}

void InputManager::Initialize()
{
    for (int inputId = 0; inputId < BasicActions::kTouchCount; ++inputId) {
        // Touch actions are numbered from 1 and slots from 0, so Touch(1) feeds slot 0.
        InputAction& action = _touchControls->Basic().Touch(inputId + 1);
        action.OnPerformed.Subscribe(this, [this, inputId](const InputAction& reporter) {
            UpdateTouch(PointerComposite::ReadValue(reporter), inputId);
        });
        action.Enable();
    }
}

void InputManager::UpdateTouch(const Pointer& pointer, int inputId)
{
    // An id outside 0 to 10 throws here, while the getters return null for it.
    Slot& slot = _slots.at(inputId);
    slot.touch.Update(pointer);
    // Must come before the contact is handled, since PointerDown selects the current element that
    // this call refreshes.
    PointerMove(pointer, slot);

    // Contact going from false to true is a press, true to true a drag, true to false a release;
    // false to false leaves only the move.
    const bool wasDown = std::exchange(slot.isPointerDown, pointer.Contact);
    if (pointer.Contact && wasDown)
        PointerDrag(pointer, slot);
    else if (pointer.Contact)
        PointerDown(pointer, slot);
    else if (wasDown)
        PointerUp(pointer, slot);
}

const Touch* InputManager::GetTouch(int inputId) const
{
    const Slot* slot = FindSlot(inputId);
    return slot ? &slot->touch : nullptr;
}

Ref<Interactable> InputManager::GetPreviousInteractable(int inputId) const
{
    const Slot* slot = FindSlot(inputId);
    return slot ? slot->previous : nullptr;
}

Ref<Interactable> InputManager::GetCurrentInteractable(int inputId) const
{
    const Slot* slot = FindSlot(inputId);
    return slot ? slot->current : nullptr;
}

Ref<Interactable> InputManager::GetSelectedInteractable(int inputId) const
{
    const Slot* slot = FindSlot(inputId);
    return slot ? slot->selected : nullptr;
}

Ref<Interactable> InputManager::FindInteractable(Vector2 position) const
{
    if (const auto hits = GetSystem<InterfaceSystem>().Raycast(position); !hits.empty()) {
        // Only the front hit is asked. If neither it nor its parents are interactable, the search
        // goes on in the world.
        if (const Ref<Interactable> element = hits.front()->GetComponentInParent<Interactable>())
            return element;
    }
    for (const Camera* camera : {_camera.Get(), Camera::Main()}) {
        // The first camera whose ray hits something decides, so an object without an Interactable
        // gives null and the next camera is not tried.
        if (const Ref<GameObject> object = CastIntoWorld(camera, position))
            return object->GetComponent<Interactable>();
    }
    return nullptr;
}

const InputManager::Slot* InputManager::FindSlot(int inputId) const
{
    return inputId >= 0 && inputId < kSlotCount ? &_slots[inputId] : nullptr;
}

void InputManager::OnCameraChangeHandler(Ref<Camera> camera)
{
    _camera = camera;
}

void InputManager::PointerMove(const Pointer& pointer, Slot& slot)
{
    const Ref<Interactable> found = FindInteractable(pointer.Position);
    const InputData data(pointer, &slot.touch, found);
    // The first report only fills the slot; the element found then gets no PointerEnter.
    if (!std::exchange(slot.hasReported, true)) {
        slot.previous = slot.current = found;
    } else if (slot.current.Get() != found.Get()) {
        // Moving from A to B leaves A as previous and B as current before either hears of it. The
        // record passed to both calls names B.
        slot.previous = std::exchange(slot.current, found);
        if (slot.previous)
            slot.previous->PointerExit(data);
        if (found)
            found->PointerEnter(data);
    }
    OnPointerMove.Raise(data);
}

void InputManager::PointerDown(const Pointer& pointer, Slot& slot)
{
    // Kept until the next press, so a drag that leaves the element still reports to it.
    slot.selected = slot.current;
    const InputData data(pointer, &slot.touch, slot.selected);
    OnPointerDown.Raise(data);
    if (slot.selected)
        slot.selected->PointerDown(data);
}

void InputManager::PointerDrag(const Pointer& pointer, Slot& slot)
{
    const InputData data(pointer, &slot.touch, slot.selected);
    OnPointerDrag.Raise(data);
    if (slot.selected)
        slot.selected->PointerDrag(data);
}

void InputManager::PointerUp(const Pointer& pointer, Slot& slot)
{
    const InputData data(pointer, &slot.touch, slot.selected);
    OnPointerUp.Raise(data);
    // The second argument is true only if the finger lifts over the element it pressed and no
    // scroll view there is moving, which keeps the end of a scroll apart from a plain press.
    if (slot.selected)
        slot.selected->PointerUp(data, slot.selected == slot.current && !IsScrollingAt(pointer.Position));
}

} // namespace game
