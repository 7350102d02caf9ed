/*
 * Follows the attribute under _tag from OnEnable, which looks it up and subscribes, to OnDisable,
 * which removes that subscription.
 */
#include "SuicideAttributeHandler.h"

namespace game {

REGISTER_TYPES(SuicideAttributeHandler);

void SuicideAttributeHandler::Describe(TypeBuilder<SuicideAttributeHandler>& type)
{
    type.Field("_tag", &SuicideAttributeHandler::_tag);
}

void SuicideAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    Initialize<SuicideAttribute>();
}

void SuicideAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // The attribute is kept after unsubscribing, so a later enable subscribes without a new
    // lookup.
    if (_suicideattribute)
        _suicideattribute->OnChanged.Unsubscribe(this, &SuicideAttributeHandler::OnValueChangedHandler);
}

void SuicideAttributeHandler::OnValueChangedHandler(IAttribute& value)
{
    // Answer the new value here.
}

} // namespace game
