/*
 * Turns pointer calls into events, and works out holds and clicks from how long a press lasts and
 * how far the finger travels. PointerDown starts a press, Update counts its time and calls
 * PointerHold at the threshold, and PointerUp ends it and may go on to PointerClick. Sliding off
 * during a press also ends in PointerUp, through a subscription to the element's own exit event.
 */
#include "interface/pointer/Interactable.h"

namespace game {

REGISTER_TYPES(Interactable);

void Interactable::Describe(TypeBuilder<Interactable>& type)
{
    type.Field("_isInteractable", &Interactable::_isInteractable)
        .Field("_clickThresholdOffset", &Interactable::_clickThresholdOffset)
        .Field("_clickThresholdTime", &Interactable::_clickThresholdTime)
        .Field("_holdThresholdTime", &Interactable::_holdThresholdTime)
        .Method("SetActive", &Interactable::SetActive)
        .Method("SetIsInteractable", &Interactable::SetIsInteractable);
}

void Interactable::SetActive(bool value)
{
    GetGameObject()->SetActive(value);
}

void Interactable::SetIsInteractable(bool value)
{
    _isInteractable = value;
    OnInteractionAvailabilityChanged.Raise(value);
}

void Interactable::PointerEnter(const InputData& data)
{
    _inputData = data;
    if (!_isInteractable)
        return;
    // Moves are passed on only between an enter and an exit.
    _isMove = true;
    OnPointerEnter.Raise();
}

void Interactable::PointerMove(const InputData& data)
{
    if (_isInteractable && _isMove)
        Raise(OnPointerMove, data);
}

void Interactable::PointerExit(const InputData& data)
{
    if (!_isInteractable)
        return;
    _isMove = false;
    Raise(OnPointerExit, data);
}

void Interactable::PointerDown(const InputData& data)
{
    if (!_isInteractable)
        return;
    _pressTime = 0.0f;
    _isPress = true;
    Raise(OnPointerDown, data);
    // An earlier press that ended by a release has left its subscription; one is enough.
    OnPointerExit.Unsubscribe(this, &Interactable::PointerExitHandle);
    // PointerExit stores its data before raising, so PointerExitHandle finds the data of the exit
    // in _inputData.
    OnPointerExit.Subscribe(this, &Interactable::PointerExitHandle);
}

void Interactable::PointerDrag(const InputData& data)
{
    if (_isInteractable && _isPress)
        Raise(OnPointerDrag, data);
}

void Interactable::PointerHold(const InputData& data)
{
    if (!_isInteractable)
        return;
    _isHold = true;
    Raise(OnPointerHold, data);
}

void Interactable::PointerUp(const InputData& data, bool isOverlapped)
{
    if (!_isInteractable || !_isPress)
        return;
    const bool wasShort = std::exchange(_pressTime, 0.0f) <= _clickThresholdTime;
    // Cleared before OnPointerUp is raised, so a listener that calls PointerUp again is stopped by
    // the check above.
    _isPress = _isHold = false;
    Raise(OnPointerUp, data);

    // With the default offset of 5, a short press that slid off by (3, 4) has length 5 and still
    // clicks; one that slid by (6, 0) does not.
    if (wasShort && (isOverlapped || Length(data.Touch->AbsoluteDelta()) <= _clickThresholdOffset))
        PointerClick(data);
}

void Interactable::PointerClick(const InputData& data)
{
    if (_isInteractable)
        Raise(OnPointerClick, data);
}

void Interactable::ClearAllPointerEvent()
{
    // OnInteractionAvailabilityChanged is not a pointer event and keeps its listeners.
    for (Event<>* event : {&OnPointerEnter, &OnPointerMove, &OnPointerExit, &OnPointerDown, &OnPointerUp,
                           &OnPointerDrag, &OnPointerHold, &OnPointerClick})
        event->Clear();
}

void Interactable::Update()
{
    if (!_isInteractable)
        return;
    if (_isPress)
        _pressTime += Time::UnscaledDeltaTime();
    // PointerHold sets _isHold, so a long press raises one hold. PointerUp zeroes the time, which
    // keeps an idle element below a positive threshold.
    if (!_isHold && _pressTime >= _holdThresholdTime)
        PointerHold(_inputData);
}

void Interactable::Raise(const Event<>& event, const InputData& data)
{
    // The event carries no arguments, so the data must be in place before listeners call
    // GetInputData.
    _inputData = data;
    event.Raise();
}

void Interactable::PointerExitHandle()
{
    PointerUp(_inputData, false);
    OnPointerExit.Unsubscribe(this, &Interactable::PointerExitHandle);
}

} // namespace game
