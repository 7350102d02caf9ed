#include "engine/render/PropertyBlock.h"

namespace engine {

void PropertyBlock::SetFloat(PropertyId id, float value)
{
    SetVector(id, {value, 0, 0, 0});
}

void PropertyBlock::SetVector(PropertyId id, const Vector4& value)
{
    FindOrAdd(id).value = value;
}

void PropertyBlock::SetColor(PropertyId id, const Color& value)
{
    SetVector(id, value.ToVector());
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture)
{
    FindOrAdd(id).texture = std::move(texture);
}

float PropertyBlock::GetFloat(PropertyId id) const
{
    return GetVector(id).x;
}

Vector4 PropertyBlock::GetVector(PropertyId id) const
{
    const Property* property = Find(id);
    return property ? property->value : Vector4();
}

Color PropertyBlock::GetColor(PropertyId id) const
{
    const Property* property = Find(id);
    return property ? Color::FromVector(property->value) : Color::White();
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const
{
    const Property* property = Find(id);
    return property ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const
{
    for (const Property& property : _properties) {
        if (property.id == id)
            return &property;
    }
    return nullptr;
}

PropertyBlock::Property& PropertyBlock::FindOrAdd(PropertyId id)
{
    const auto found = std::ranges::find(_properties, id, &Property::id);
    return found != _properties.end() ? *found : _properties.emplace_back(Property{id, {}, nullptr});
}

} // namespace engine
