/*
 * Instantiates the shared value templates, registers the plain value attributes, and defines how
 * vectors add up and when a colour counts as changed.
 */
#include "attributes/values/ValueAttributes.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

template class AbstractValueAttribute<bool, Updates::OnMergedChange>;
template class AbstractValueAttribute<std::string, Updates::OnChange>;
template class AbstractValueAttribute<Vector3>;

REGISTER_SAVED_TYPES("Implementations.Fundamentals", BoolAttribute, StringAttribute, Vector3Attribute, ColorAttribute,
                     IdAttribute, NameAttribute, LevelAttribute, MaxLevelAttribute);

void Vector3Attribute::UpdateInstance(const IAttribute& other)
{
    // Another kind of attribute is ignored. Merging (0, 3, 1) into (1, 0, 2) gives (1, 3, 3).
    if (const auto* vector = Cast<Vector3Attribute>(&other))
        SetValue(_value + vector->_value);
}

void ColorAttribute::SetValue(Color color)
{
    constexpr float kSameColorDistanceSquared = 9.9999994e-11f;
    // Alpha counts as a fourth component. A change of 0.001 in one channel gives 0.000001, well
    // above the limit, and passes.
    const Vector4 difference = (color - _value).ToVector();
    if (Dot(difference, difference) >= kSameColorDistanceSquared)
        AbstractValueAttribute::SetValue(color);
}

} // namespace game
