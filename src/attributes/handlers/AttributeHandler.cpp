/*
 * Ties a component's enabled time to the add and remove events of an attribute bag, which arrive
 * at two virtual handlers that subclasses override.
 */
#include "attributes/handlers/AttributeHandler.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(AbstractHandler, AttributeHandler);

void AbstractHandler::Describe(TypeBuilder<AbstractHandler>& type)
{
    type.Field("_isActive", &AbstractHandler::_isActive);
}

void AttributeHandler::Describe(TypeBuilder<AttributeHandler>& type)
{
    type.Field("_attributable", &AttributeHandler::_attributable);
}

// The bag must be set before this runs. `SetAttributable` does not move subscriptions, so the same
// bag has to stay until `OnDisable` has unsubscribed from it.
void AttributeHandler::OnEnable()
{
    _attributable->OnAttributeAdded.Subscribe(this, &AttributeHandler::HandleAttributeAdding);
    _attributable->OnAttributeRemoved.Subscribe(this, &AttributeHandler::HandleAttributeRemoving);
}

void AttributeHandler::OnDisable()
{
    // When a scene ends, the bag may go first.
    if (!_attributable)
        return;
    _attributable->OnAttributeAdded.Unsubscribe(this, &AttributeHandler::HandleAttributeAdding);
    _attributable->OnAttributeRemoved.Unsubscribe(this, &AttributeHandler::HandleAttributeRemoving);
}

} // namespace game
