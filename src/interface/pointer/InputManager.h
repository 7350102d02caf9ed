#pragma once

#include "engine/inject/EntryPoints.h"
#include "interface/pointer/InputData.h"

#include <array>

namespace engine {
class Camera;
} // namespace engine

namespace game {

class DataManager;
class TouchControls;

/// Turns the reports of the fingers into pointer events: for the element under each, and for whoever listens to all.
class InputManager : public IInitializable {
public:
    static constexpr std::string_view CameraId = "Main Camera";

    InputManager();
    ~InputManager() override;
    void Construct(DataManager& dataManager);
    void Initialize() override;

    /// Each is raised before the element concerned hears of it.
    Event<const InputData&> OnPointerMove;
    Event<const InputData&> OnPointerDown;
    Event<const InputData&> OnPointerDrag;
    Event<const InputData&> OnPointerUp;

    void UpdateTouch(const Pointer& pointer, int inputId);

    /// Null for an id without a slot.
    const Touch* GetTouch(int inputId) const;
    Ref<Interactable> GetPreviousInteractable(int inputId) const;
    Ref<Interactable> GetCurrentInteractable(int inputId) const;
    /// The element under the finger when its last press began.
    Ref<Interactable> GetSelectedInteractable(int inputId) const;

    /// The element that a finger at this screen position would touch: on the interface, or else in the world.
    Ref<Interactable> FindInteractable(Vector2 position) const;

private:
    static constexpr int kSlotCount = 11;

    struct Slot {
        Touch touch;
        bool hasReported = false;
        bool isPointerDown = false;
        Ref<Interactable> previous;
        Ref<Interactable> current;
        Ref<Interactable> selected;
    };

    const Slot* FindSlot(int inputId) const;
    void OnCameraChangeHandler(Ref<Camera> camera);
    void PointerMove(const Pointer& pointer, Slot& slot);
    void PointerDown(const Pointer& pointer, Slot& slot);
    void PointerDrag(const Pointer& pointer, Slot& slot);
    void PointerUp(const Pointer& pointer, Slot& slot);

    std::unique_ptr<TouchControls> _touchControls;
    std::array<Slot, kSlotCount> _slots;
    Ref<Camera> _camera;
};

} // namespace game
