#pragma once

#include "engine/serial/Codec.h"

#include <string>

namespace game {

/// An item id as the key of a table.
struct ItemKey {
    ItemKey() = default;
    explicit ItemKey(std::string id) : value(std::move(id)) {}

    auto operator<=>(const ItemKey&) const = default;

    std::string value;
};

} // namespace game

template <>
struct engine::Codec<game::ItemKey> {
    static void Read(const Reader& reader, game::ItemKey& key) { reader.Read(key.value); }
};
