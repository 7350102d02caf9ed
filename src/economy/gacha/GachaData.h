#pragma once

#include "attributes/bag/AttributableAsset.h"

namespace game {

/// A card. Its attributes say all that it shows and does.
class GachaData : public AttributableScriptableData {
public:
    const std::string& Id() const;
    bool Equals(const GachaData& other) const { return Id() == other.Id(); }

    /// Makes the asset's name its id and its display name.
    void Set();

    /// Whether this is a global passive that the unit receives: a range bonus passes fixed-range units by.
    bool IsGlobalPassiveFor(const IAttributable& unit) const;
};

} // namespace game
