/*
 * Listens to a name attribute between OnEnable and OnDisable, which subscribe and unsubscribe the
 * same method.
 */
#include "NameAttributeHandler.h"

namespace sample {

using namespace game;

REGISTER_TYPES(NameAttributeHandler);

void NameAttributeHandler::Describe(TypeBuilder<NameAttributeHandler>& type)
{
    type.Field("_tag", &NameAttributeHandler::_tag);
}

void NameAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    Initialize<NameAttribute>();
}

void NameAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // Null when the lookup found nothing; otherwise the reference stays set for the next enable.
    if (_nameattribute)
        _nameattribute->OnValueChanged.Unsubscribe(this, &NameAttributeHandler::OnValueChangedHandler);
}

void NameAttributeHandler::OnValueChangedHandler(NameAttribute::ValueType value)
{
    // Answer the new value here.
}

} // namespace sample
