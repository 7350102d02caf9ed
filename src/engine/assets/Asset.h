#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

/// Something loaded from content once and shared by everyone who names its address.
class Asset : public virtual Object {
public:
    /// Empty for an asset that was made in code or written inside another.
    const std::string& Address() const { return _address; }

    /// The last part of the address, unless the asset was given a name.
    const std::string& Name() const { return _assetName; }
    void SetName(std::string name) { _assetName = std::move(name); }

private:
    friend class Assets;

    std::string _address;
    std::string _assetName;
};

} // namespace engine
