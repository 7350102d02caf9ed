/*
 * Registers the composite of touch controls and reads an action's values into a Pointer.
 */
#include "interface/pointer/Pointer.h"

#include "engine/input/InputAction.h"

namespace game {

void PointerComposite::Register()
{
    // These names must keep the order of Slot, whose values select the controls in ReadValue.
    GetSystem<InputComposites>().Register("Pointer", {"contact", "inputId", "position", "delta", "pressure"});
}

Pointer PointerComposite::ReadValue(const InputAction& action)
{
    const float force = action.ReadFloat(Pressure);
    // A force of zero becomes an empty Pressure.
    return {.Contact = action.ReadButton(Contact),
            .Position = action.ReadVector(Position),
            .Delta = action.ReadVector(Delta),
            .Pressure = force > 0.0f ? std::optional(force) : std::nullopt};
}

} // namespace game
