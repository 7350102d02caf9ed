/*
 * Wraps an upgrade's key in a type of its own, while its codec reads and writes it as bare text.
 */
#pragma once

#include "engine/serial/Codec.h"

#include <string>

namespace game {

/// Names one of the upgrades that are bought between battles.
class UpgradeKey {
public:
    UpgradeKey() = default;
    // Explicit, so that ordinary text does not turn into a key unnoticed.
    explicit UpgradeKey(std::string value) : _value(std::move(value)) {}

    const std::string& Value() const { return _value; }
    // Keys compare by their text.
    auto operator<=>(const UpgradeKey&) const = default;

private:
    std::string _value;
};

} // namespace game

template <>
struct engine::Codec<game::UpgradeKey> {
    static void Read(const Reader& reader, game::UpgradeKey& key) { key = game::UpgradeKey(reader.As<std::string>()); }
    static void Write(Writer& writer, const game::UpgradeKey& key) { writer.Write(key.Value()); }
};
