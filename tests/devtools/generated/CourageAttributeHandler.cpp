/*
 * Follows a CourageAttribute while enabled and passes each new value to a method that subclasses
 * override.
 */
#include "CourageAttributeHandler.h"

namespace game {

REGISTER_TYPES(CourageAttributeHandler);

void CourageAttributeHandler::Describe(TypeBuilder<CourageAttributeHandler>& type)
{
    type.Field("_tag", &CourageAttributeHandler::_tag);
}

void CourageAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    Initialize<CourageAttribute>();
}

void CourageAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // The attribute may never have been found, hence the test; without unsubscribing, a disabled
    // handler would still be called.
    if (_courageattribute)
        _courageattribute->OnValueChanged.Unsubscribe(this, &CourageAttributeHandler::OnValueChangedHandler);
}

void CourageAttributeHandler::OnValueChangedHandler(float value)
{
    // Answer the new value here.
}

} // namespace game
