#pragma once

#include "engine/ui/InterfaceComponent.h"

namespace engine {

/// While enabled, cuts off whatever of its children lies outside its rectangle, for the eye and for presses.
class Mask : public InterfaceComponent {
public:
    static void Describe(TypeBuilder<Mask>& type);

    Rect Window() const { return _padding.Inset(GetRectTransform().LocalRect()); }

private:
    void Awake() override { GetRectTransform().Parts().mask = this; }

    Padding _padding;
};

} // namespace engine
