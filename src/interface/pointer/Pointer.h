#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace engine {
class InputAction;
} // namespace engine

namespace game {

/// One report of one finger, in screen pixels.
struct Pointer {
    bool Contact = false;
    Vector2 Position;
    Vector2 Delta;
    std::optional<float> Pressure;
};

/// Composes the controls of a touch action into a `Pointer`.
class PointerComposite {
public:
    static void Register();
    static Pointer ReadValue(const engine::InputAction& action);

private:
    enum Slot { Contact, InputId, Position, Delta, Pressure };
};

} // namespace game
