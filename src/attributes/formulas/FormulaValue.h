#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Reader;
template <class T>
class TypeBuilder;
} // namespace engine

namespace game {

class AttributableAsset;
class AttributeFormulaObject;
class FormulaContext;
class IAttributable;
class IAttribute;
class IFormulaEvaluator;

/// A number that may come from a formula, evaluated at every read. Content may give just the number or the address.
class FormulaValue {
public:
    static void Describe(TypeBuilder<FormulaValue>& type);

    explicit FormulaValue(float value = 0.0f) : _value(value) {}

    float Value() const;
    float GetValueWithContext(const FormulaContext& context) const;
    Ref<IFormulaEvaluator> RuntimeFormula() const;
    std::string ToString() const;

private:
    void ReadShorthand(const Reader& reader);
    Ref<IAttributable> Owner() const;

    Ref<AttributableAsset> _attributableObject; // not owned: it is usually the asset that holds this value
    std::shared_ptr<IAttributable> _attributableClass;
    std::shared_ptr<IAttribute> _attribute;
    float _value;
    std::shared_ptr<AttributeFormulaObject> _formulaObject;
};

} // namespace game
