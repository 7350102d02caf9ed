#include "attributes/bag/Tag.h"

#include "engine/core/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Fundamentals", ITag, StaticsTag, DynamicsTag);
REGISTER_SAVED_TYPES("Implementations.Equipments", CharacteristicsTag, EquipmentsTag);
REGISTER_SAVED_TYPES("Implementations.Gameplay", EffectsTag, ParametersTag, VariablesTag);
REGISTER_SAVED_TYPES("Implementations.Statuses", StatusesTag);

const Type& Tag::GetType() const
{
    if (!_type)
        throw Error("The tag is not set");
    return *_type;
}

} // namespace game

namespace engine {

void Codec<game::Tag>::Read(const Reader& reader, game::Tag& tag)
{
    const Reader name = reader.IsContent() ? reader : reader.Require("$type");
    const Type& type = ReadClassName(name, TypeOf<game::ITag>());
    if (type == TypeOf<game::ITag>())
        name.FailExpecting("one of the tags");
    tag._type = &type;
}

void Codec<game::Tag>::Write(Writer& writer, const game::Tag& tag)
{
    writer.BeginObject(engine::SavedName(tag.GetType()), true);
    writer.EndObject();
}

std::string Codec<game::Tag>::SavedName()
{
    return engine::SavedName(TypeOf<game::ITag>());
}

} // namespace engine
