#pragma once

#include "engine/ui/InterfaceComponent.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// A component that has a say in layout for as long as it is enabled.
class LayoutComponent : public InterfaceComponent {
protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
};

} // namespace engine
