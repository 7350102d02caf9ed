/*
 * Compares each report's contact with the previous one to raise Press, Hold or Release, after
 * storing the values that listeners read.
 */
#include "interface/pointer/Touch.h"

namespace game {

void Touch::Update(const Pointer& pointer)
{
    const bool hadContact = std::exchange(_contact, pointer.Contact);
    _currentPosition = pointer.Position;
    _delta = pointer.Delta;
    _pressure = pointer.Pressure;

    if (!_contact) {
        _finalPosition = pointer.Position;
        Release.Raise(*this);
    } else if (hadContact) {
        Hold.Raise(*this);
    } else {
        // Set only when contact begins, so AbsoluteDelta spans the whole drag.
        _initPosition = _finalPosition = pointer.Position;
        Press.Raise(*this);
    }
}

} // namespace game
