/*
 * Keeps a tag and the attribute found under it, and hands changes of its value to a virtual method
 * that subclasses can override.
 */
#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "attributes/values/ValueAttributes.h"

namespace sample {

using namespace game;

class NameAttributeHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<NameAttributeHandler>& type);

protected:
    template <std::derived_from<NameAttribute> TAttribute>
    void Initialize()
    {
        // The lookup runs only while no attribute is held, so enabling again just subscribes.
        if (!_nameattribute)
            _nameattribute = _attributable->GetAttribute<TAttribute>(_tag);
        if (_nameattribute)
            _nameattribute->OnValueChanged.Subscribe(this, &NameAttributeHandler::OnValueChangedHandler);
    }

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChangedHandler(NameAttribute::ValueType value);

    Tag _tag;
    Ref<NameAttribute> _nameattribute;
};

} // namespace sample
