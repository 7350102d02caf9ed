#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/LoadHandle.h"
#include "engine/core/Application.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Reader;

/// Loads content by address, once: while anyone holds an asset, its address yields that same object.
class Assets : public System {
public:
    Assets();

    ContentFiles& Files() { return _files; }

    /// Loads at once. Raises an `Error` if the asset is missing, faulty or not a `T`.
    template <class T = Asset>
    std::shared_ptr<T> Load(const std::string& address)
    {
        return Cast<T>(Load(address, TypeOf<T>()));
    }

    std::shared_ptr<Asset> Load(const std::string& address, const Type& wanted);
    /// Loads what a value in content names; errors point to that value.
    std::shared_ptr<Asset> Load(const Reader& address, const Type& wanted);

    /// Done at once for a loaded asset, otherwise in the next frame. Requests for one address share one load.
    LoadHandle LoadAsync(const std::string& address);

    /// Loads every `T` whose address starts with one of the prefixes that labels.json lists for the label.
    template <class T = Asset>
    std::vector<std::shared_ptr<T>> LoadLabel(std::string_view label)
    {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& address : AddressesWithLabel(label)) {
            if (std::shared_ptr<T> asset = Cast<T>(Load(address)))
                assets.push_back(std::move(asset));
        }
        return assets;
    }

    std::vector<std::string> AddressesWithLabel(std::string_view label);

    bool IsLoaded(const std::string& address) const { return FindLoaded(address) != nullptr; }
    /// Lets go of an asset: it is freed once nobody else holds it.
    void Release(const std::string& address);

private:
    struct Entry {
        std::shared_ptr<Asset> held;
        std::weak_ptr<Asset> known;
        bool isBeingRead = false;
    };

    std::shared_ptr<Asset> FindLoaded(const std::string& address) const;
    std::shared_ptr<Asset> Acquire(const std::string& address);
    std::shared_ptr<Asset> Lend(const std::shared_ptr<Asset>& asset);
    std::shared_ptr<Asset> LoadFile(const std::string& address);
    std::shared_ptr<Asset> LoadData(const std::string& address);
    std::shared_ptr<Asset> Keep(const std::string& address, std::shared_ptr<Asset> asset);
    Async<> FinishLoad(std::string address, LoadHandle handle);

    ContentFiles _files;
    std::map<std::string, Entry> _entries;
    std::map<std::string, LoadHandle> _pending;
    std::vector<std::shared_ptr<Asset>> _lent;
};

} // namespace engine
