#pragma once

#include "engine/math/Vector.h"

#include <string>
#include <string_view>

namespace engine {

class Input;

/// One readable quantity of a finger or the mouse, named by a path such as "<Touchscreen>/touch0/position".
class InputControl {
public:
    explicit InputControl(std::string_view path);

    /// "<Touchscreen>" or "<Mouse>".
    std::string_view Device() const;
    /// The finger whose changes concern it; 0 for the mouse.
    int Finger() const { return _finger; }
    bool IsButton() const { return _quantity == Quantity::Contact; }
    /// A button or a pressure is in x.
    Vector2 Read(const Input& input) const;

private:
    enum class Quantity { Contact, Position, Delta, Pressure };

    bool TryParse(std::string_view path);

    bool _isMouse = false;
    int _finger = 0;
    Quantity _quantity = Quantity::Contact;
};

} // namespace engine
