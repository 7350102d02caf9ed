/*
 * Gives a unit id a type of its own that can be ordered, hashed and read as a plain string.
 */
#pragma once

#include "engine/serial/Codec.h"

#include <string>

namespace game {

/// A unit id as the key of a table.
struct UnitKey {
    UnitKey() = default;
    explicit UnitKey(std::string id) : value(std::move(id)) {}

    const std::string& ToString() const { return value; }
    // Defaulting this also supplies ==, which hashed containers need beside the hash below.
    auto operator<=>(const UnitKey&) const = default;

    std::string value;
};

} // namespace game

template <>
struct std::hash<game::UnitKey> {
    std::size_t operator()(const game::UnitKey& key) const noexcept { return std::hash<std::string>()(key.value); }
};

template <>
struct engine::Codec<game::UnitKey> {
    static void Read(const Reader& reader, game::UnitKey& key) { Codec<std::string>::Read(reader, key.value); }
};
