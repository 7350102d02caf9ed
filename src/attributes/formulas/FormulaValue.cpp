/*
 * Yields a number that is either stored directly or computed by a formula object. If a formula is
 * set it decides and `_value` is ignored; otherwise `_value` is returned and the context has no
 * effect. Nothing is cached, so each read evaluates the formula again.
 */
#include "attributes/formulas/FormulaValue.h"

#include "attributes/bag/AttributableAsset.h"
#include "attributes/formulas/AttributeFormulaObject.h"
#include "attributes/formulas/FormulaContext.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.NodeData", FormulaValue);

void FormulaValue::Describe(TypeBuilder<FormulaValue>& type)
{
    type.Field("_attributableObject", &FormulaValue::_attributableObject)
        .Field("_attributableClass", &FormulaValue::_attributableClass)
        .Field("_attribute", &FormulaValue::_attribute)
        .Field("_value", &FormulaValue::_value)
        .Field("_formulaObject", &FormulaValue::_formulaObject)
        .Shorthand(&FormulaValue::ReadShorthand);
}

float FormulaValue::Value() const
{
    return GetValueWithContext(FormulaContext::Empty());
}

// The query carries no resolver, so a formula read this way throws if one of its nodes asks for a
// service.
float FormulaValue::GetValueWithContext(const FormulaContext& context) const
{
    if (!_formulaObject)
        return _value;
    return _formulaObject->Evaluate({.context = context, .owner = Owner(), .attribute = _attribute});
}

Ref<IFormulaEvaluator> FormulaValue::RuntimeFormula() const
{
    return _formulaObject;
}

// Calls `Value()`, so printing evaluates the formula and can throw as a read does.
std::string FormulaValue::ToString() const
{
    const auto nameOf = [](const Object* object) -> std::string_view {
        if (const auto* asset = Cast<Asset>(object))
            return asset->Name();
        return object ? std::string_view(object->GetType().Name()) : "";
    };
    return fmt::format("FormulaValue Value:{} _value:{} _formulaObject:{} attributable{}", Value(), _value,
                       nameOf(_formulaObject.get()), nameOf(Owner().Get()));
}

// Text is taken as the address of a formula, anything else as the plain number.
void FormulaValue::ReadShorthand(const Reader& reader)
{
    if (reader.IsText())
        reader.Read(_formulaObject);
    else
        reader.Read(_value);
}

// The asset takes precedence over `_attributableClass`; the result is empty if neither is set.
Ref<IAttributable> FormulaValue::Owner() const
{
    if (_attributableObject)
        return _attributableObject;
    return _attributableClass;
}

} // namespace game
