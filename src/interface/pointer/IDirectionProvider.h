/*
 * Offers three change events beside one abstract direction, from which the horizontal and vertical
 * values are read as x and y.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace game {

/// Something the player steers with.
class IDirectionProvider : public virtual Object {
public:
    Event<float> OnHorizontalChanged;
    Event<float> OnVerticalChanged;
    Event<Vector2> OnDirectionChanged;

    virtual Vector2 Direction() const = 0;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
};

} // namespace game
