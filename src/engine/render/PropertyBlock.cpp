/*
 * Keeps shader values in a plain vector that is searched by hashed name, with one entry for each
 * name. The setters go through FindOrAdd and overwrite in place or append; the getters go through
 * Find and fall back to a default. A vector and a texture set under one name share an entry, and
 * floats and colours are stored as vectors.
 */
#include "engine/render/PropertyBlock.h"

#include <span>

namespace engine {
namespace {

/// The same but for the value: the same name, and the same texture, held the same way.
bool IsAlike(const PropertyBlock::Property& mine, const PropertyBlock::Property& theirs)
{
    // Equal pointers are not enough: two shared pointers can aim at one texture yet own different
    // things, and keeping the old one would keep the wrong owner alive.
    return mine.id == theirs.id && mine.texture == theirs.texture && !mine.texture.owner_before(theirs.texture) &&
           !theirs.texture.owner_before(mine.texture);
}

} // namespace

PropertyBlock& PropertyBlock::operator=(const PropertyBlock& other)
{
    // A block that is applied again and again, as a flash's is each frame, mostly differs only in its values.
    const std::span<Property> mine(_properties);
    const std::span<const Property> theirs(other._properties);
    if (mine.size() == theirs.size()) {
        std::size_t index = 0;
        // On a mismatch part way through, the full assignment below overwrites the values already
        // copied.
        for (; index < mine.size() && IsAlike(mine[index], theirs[index]); ++index)
            mine[index].value = theirs[index].value;
        if (index == mine.size())
            return *this;
    }
    _properties = other._properties;
    return *this;
}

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
    // An entry made by SetTexture alone counts as present, so its colour comes from a zero vector
    // and not from the white default.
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
    // The reference holds until the next entry is added, which may move the vector's storage.
    const auto found = std::ranges::find(_properties, id, &Property::id);
    return found != _properties.end() ? *found : Add(id);
}

PropertyBlock::Property& PropertyBlock::Add(PropertyId id)
{
    return _properties.emplace_back(Property{id, {}, nullptr});
}

} // namespace engine
