/*
 * Passes a component's layout changes on to the interface system.
 */
#include "engine/ui/InterfaceComponent.h"

#include "engine/ui/InterfaceSystem.h"

namespace engine {

void InterfaceComponent::MarkLayoutDirty() const
{
    GetSystem<InterfaceSystem>().MarkLayoutDirty(GetRectTransform());
}

} // namespace engine
