/*
 * Turns addresses into shared assets and remembers them by address. Every load ends in Acquire,
 * which returns an asset that is still alive, or else reads a file, a data document or a template
 * and registers it through Keep. An entry owns its asset until Release and only watches it after
 * that. Asynchronous loads go the same way, after waiting for a frame if the asset is not there
 * yet.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/Template.h"
#include "engine/async/Wait.h"
#include "engine/core/ContentError.h"
#include "engine/serial/Codec.h"

namespace engine {
namespace {

std::string Mismatch(const Asset& asset, const Type& wanted)
{
    return fmt::format("\"{}\" is a {}, where {} is expected", asset.Address(), asset.GetType().Name(), wanted.Name());
}

} // namespace

Assets::Assets()
{
    for (const std::filesystem::path& root : Application::Current().Settings().contentRoots)
        _files.AddRoot(root);
}

std::shared_ptr<Asset> Assets::Load(const std::string& address, const Type& wanted)
{
    return ReadContent([&] {
        std::shared_ptr<Asset> asset = Acquire(address);
        // The asset is already registered here, so a wrong type leaves it loaded for those who ask
        // for the right one.
        if (!asset->GetType().IsA(wanted))
            throw Error(Mismatch(*asset, wanted));
        return asset;
    });
}

std::shared_ptr<Asset> Assets::Load(const Reader& address, const Type& wanted)
{
    return ReadContent([&] {
        std::shared_ptr<Asset> asset = Acquire(_files.AddressIn(address));
        if (!asset->GetType().IsA(wanted))
            address.Fail(Mismatch(*asset, wanted));
        return asset;
    });
}

LoadHandle Assets::LoadAsync(const std::string& address)
{
    if (const auto pending = _pending.find(address); pending != _pending.end())
        return pending->second;
    // Stored before FinishLoad starts, because for a loaded asset that may erase the entry at
    // once; hence the local copy to return.
    const LoadHandle handle = _pending[address] = LoadHandle::Begin();
    FinishLoad(address, handle).Forget();
    return handle;
}

Async<> Assets::FinishLoad(std::string address, LoadHandle handle)
{
    if (!IsLoaded(address))
        co_await NextFrame(Phase::FrameStart);
    // Erased before the load runs, so a failure leaves no stale entry and a later request tries
    // again.
    _pending.erase(address);
    handle.Advance(1.0f, [&](LoadHandle::State& load) {
        ReadContent([&] {
            load.asset = Acquire(address);
            // Building a template once loads whatever it needs, and finds its faults.
            if (const auto* loaded = Cast<Template>(load.asset.get()))
                loaded->Prototype();
        });
    });
}

std::vector<std::string> Assets::AddressesWithLabel(std::string_view label)
{
    std::vector<std::string> addresses;
    if (const Json* prefixes = _files.FindInTable("labels", label)) {
        for (const std::string& prefix : Reader(*prefixes, ReadContext{}).As<std::vector<std::string>>())
            std::ranges::move(_files.Addresses(prefix), std::back_inserter(addresses));
    }
    return addresses;
}

void Assets::Release(const std::string& address)
{
    // The entry stays, so an asset that others still hold is found again rather than loaded twice.
    if (const auto entry = _entries.find(address); entry != _entries.end())
        entry->second.held.reset();
}

std::shared_ptr<Asset> Assets::FindLoaded(const std::string& address) const
{
    const auto entry = _entries.find(address);
    return entry == _entries.end() ? nullptr : entry->second.known.lock();
}

std::shared_ptr<Asset> Assets::Acquire(const std::string& address)
{
    if (const std::shared_ptr<Asset> asset = FindLoaded(address)) {
        Entry& entry = _entries.at(address);
        // Asking again renews the hold that Release dropped.
        entry.held = asset;
        // If A names B and B names A, loading A reads B, whose request for A arrives here while A
        // is half read. Two owning pointers would keep both alive for good, so B gets one that
        // does not own.
        return entry.isBeingRead ? Lend(asset) : asset;
    }
    if (!_files.Document(address))
        return LoadFile(address);
    if (IsData(_files, address))
        return LoadData(address);
    return Keep(address, Make<Template>(ResolveBlueprint(_files, address)));
}

/// The pointer that would close a ring of assets owns nothing. In exchange its target is kept until shutdown.
std::shared_ptr<Asset> Assets::Lend(const std::shared_ptr<Asset>& asset)
{
    _lent.push_back(asset);
    return {asset.get(), [](Asset*) {}};
}

std::shared_ptr<Asset> Assets::LoadFile(const std::string& address)
{
    const AssetFile file = _files.Read(address);
    const AssetLoader loader = FindAssetLoader(file.path.extension().string());
    std::shared_ptr<Asset> asset = loader ? loader(file) : nullptr;
    if (!asset)
        throw Error("{}: cannot be loaded", file.path.string());
    return Keep(address, std::move(asset));
}

std::shared_ptr<Asset> Assets::LoadData(const std::string& address)
{
    const Json data = ResolveData(_files, address);
    const ReadContext context;
    const Reader reader(data, context);
    const Reader typeName = reader.Require("type");
    // Registered before its fields are read, so a ring of references finds this object instead of
    // loading it again without end.
    const std::shared_ptr<Asset> asset =
        Keep(address, Cast<Asset>(CreateShared(ReadClassName(typeName, TypeOf<Asset>()), typeName)));
    _entries.at(address).isBeingRead = true;
    try {
        ReadFields(reader, *asset, "type");
    } catch (...) {
        // The next request must not find a half-read asset.
        _entries.erase(address);
        throw;
    }
    _entries.at(address).isBeingRead = false;
    return asset;
}

std::shared_ptr<Asset> Assets::Keep(const std::string& address, std::shared_ptr<Asset> asset)
{
    const std::size_t member = address.find('#');
    asset->_address = address;
    // "ui/icons/save.svg" gives "save.svg" and "ui/icons.svg#save" gives "save". With neither mark
    // in the address, npos + 1 wraps to 0 and the name is the whole address.
    asset->SetName(address.substr((member == std::string::npos ? address.rfind('/') : member) + 1));
    _entries[address] = {asset, asset};
    return asset;
}

} // namespace engine
