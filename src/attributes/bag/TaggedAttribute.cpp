#include "attributes/bag/TaggedAttribute.h"

#include "engine/reflect/TypeBuilder.h"

void engine::Codec<game::TaggedAttribute>::Read(const Reader& reader, game::TaggedAttribute& place)
{
    std::tie(place.tag, place.attribute) = reader.As<std::pair<game::Tag, std::shared_ptr<game::IAttribute>>>();
    if (!place.attribute)
        reader.FailExpecting("a tag and an attribute");
}
