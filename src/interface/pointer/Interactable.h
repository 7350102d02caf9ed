#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "interface/pointer/InputData.h"

namespace game {

/// Receives pointer events, on the interface or in the world, and makes holds and clicks of them.
/// It counts real time, so it works while the game is paused.
class Interactable : public Component {
public:
    static void Describe(TypeBuilder<Interactable>& type);

    Event<> OnPointerEnter;
    Event<> OnPointerMove;
    Event<> OnPointerExit;
    Event<> OnPointerDown;
    Event<> OnPointerDrag;
    Event<> OnPointerHold;
    /// A press ended, by lifting the finger or by sliding off.
    Event<> OnPointerUp;
    /// A short press ended on the element, or close to where it began.
    Event<> OnPointerClick;
    Event<bool> OnInteractionAvailabilityChanged;

    bool IsInteractable() const { return _isInteractable; }
    /// The data of the event being raised, or of the last one.
    const InputData& GetInputData() const { return _inputData; }

    virtual void SetActive(bool value);
    virtual void SetIsInteractable(bool value);

    virtual void PointerEnter(const InputData& data);
    virtual void PointerMove(const InputData& data);
    virtual void PointerExit(const InputData& data);
    virtual void PointerDown(const InputData& data);
    virtual void PointerDrag(const InputData& data);
    virtual void PointerHold(const InputData& data);
    virtual void PointerUp(const InputData& data, bool isOverlapped);
    virtual void PointerClick(const InputData& data);

    void ClearOnPointerEnterEvent() { OnPointerEnter.Clear(); }
    void ClearOnPointerMoveEvent() { OnPointerMove.Clear(); }
    void ClearOnPointerExitEvent() { OnPointerExit.Clear(); }
    void ClearOnPointerPressEvent() { OnPointerDown.Clear(); }
    void ClearOnPointerDragEvent() { OnPointerDrag.Clear(); }
    void ClearOnPointerHoldEvent() { OnPointerHold.Clear(); }
    void ClearOnPointerReleaseEvent() { OnPointerUp.Clear(); }
    void ClearOnPointerClickEvent() { OnPointerClick.Clear(); }
    void ClearAllPointerEvent();

protected:
    void Update() override;

private:
    void Raise(const Event<>& event, const InputData& data);
    void PointerExitHandle();

    bool _isInteractable = true;
    float _clickThresholdOffset = 5.0f; // screen pixels
    float _clickThresholdTime = 0.5f;
    float _holdThresholdTime = 1.0f;
    bool _isPress = false;
    bool _isHold = false;
    bool _isMove = false;
    float _pressTime = 0.0f;
    InputData _inputData;
};

} // namespace game
