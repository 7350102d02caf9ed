/*
 * Holds the attribute found under a tag and subscribes a virtual handler to OnChanged, which
 * passes an IAttribute instead of a bare value.
 */
#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

class SuicideAttributeHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<SuicideAttributeHandler>& type);

protected:
    template <std::derived_from<SuicideAttribute> TAttribute>
    void Initialize()
    {
        if (!_suicideattribute)
            _suicideattribute = _attributable->GetAttribute<TAttribute>(_tag);
        // Without an attribute under the tag there is nothing to subscribe to, and the handler
        // stays silent.
        if (_suicideattribute)
            _suicideattribute->OnChanged.Subscribe(this, &SuicideAttributeHandler::OnValueChangedHandler);
    }

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChangedHandler(IAttribute& value);

    Tag _tag;
    Ref<SuicideAttribute> _suicideattribute;
};

} // namespace game
