/*
 * Initialize finds one CourageAttribute by tag and subscribes the virtual OnValueChangedHandler to
 * its value, so a subclass reacts by overriding that method.
 */
#pragma once

#include "CourageAttribute.h"
#include "attributes/handlers/AttributeHandler.h"

namespace game {

class CourageAttributeHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<CourageAttributeHandler>& type);

protected:
    template <std::derived_from<CourageAttribute> TAttribute>
    void Initialize()
    {
        // A reference already held is kept; if the lookup finds nothing, no subscription is made.
        if (!_courageattribute)
            _courageattribute = _attributable->GetAttribute<TAttribute>(_tag);
        if (_courageattribute)
            _courageattribute->OnValueChanged.Subscribe(this, &CourageAttributeHandler::OnValueChangedHandler);
    }

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChangedHandler(float value);

    Tag _tag;
    Ref<CourageAttribute> _courageattribute;
};

} // namespace game
