#pragma once

#include "engine/core/Event.h"
#include "interface/pointer/Pointer.h"

namespace game {

/// Follows one finger: where its current or last contact began, where it is and where it ended.
class Touch {
public:
    Event<const Touch&> Press;
    /// Raised for every report during a contact.
    Event<const Touch&> Hold;
    Event<const Touch&> Release;

    bool Contact() const { return _contact; }
    Vector2 CurrentPosition() const { return _currentPosition; }
    Vector2 InitPosition() const { return _initPosition; }
    Vector2 FinalPosition() const { return _finalPosition; }
    Vector2 Delta() const { return _delta; }
    Vector2 AbsoluteDelta() const { return _currentPosition - _initPosition; }
    std::optional<float> Pressure() const { return _pressure; }

    void Update(const Pointer& pointer);

private:
    bool _contact = false;
    Vector2 _currentPosition;
    Vector2 _initPosition;
    Vector2 _finalPosition;
    Vector2 _delta;
    std::optional<float> _pressure;
};

} // namespace game
