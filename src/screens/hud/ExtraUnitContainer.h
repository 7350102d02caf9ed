#pragma once

#include "engine/tween/Tween.h"
#include "interface/views/DataContainers.h"

namespace game {

/// One card of the hand of extra units. Its data is the unit's.
class ExtraUnitContainer : public BaseDataContainer {
public:
    void Show() { Grow().Forget(); }
    /// Shrinks the card but leaves it in the hand, in case its unit comes back.
    void Hide();

private:
    Async<> Grow();

    Tween _tween;
};

} // namespace game
