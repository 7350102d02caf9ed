#pragma once

#include "attributes/bag/IAttribute.h"
#include "attributes/bag/Tag.h"

namespace game {

/// Points at a place in a bag: a tag, and an example of an attribute class.
/// Content writes `["CharacteristicsTag", "DamageAttribute"]`.
struct TaggedAttribute {
    Tag tag;
    std::shared_ptr<IAttribute> attribute;
};

} // namespace game

template <>
struct engine::Codec<game::TaggedAttribute> {
    static void Read(const Reader& reader, game::TaggedAttribute& place);
};
