/*
 * Describes to the reader which fields content may fill in a contract, and settles at construction
 * whether its instances are pooled. That flag later decides which way a provider releases the
 * contract.
 */
#include "frame/assets/AssetContracts.h"

#include "frame/assets/IAssetInstance.h"

namespace game {

REGISTER_TYPES(InstantiateContract);

void InstantiateContract::Describe(TypeBuilder<InstantiateContract>& type)
{
    type.Field("_assetContainer", &InstantiateContract::_assetContainer);
}

InstantiateContract::InstantiateContract(const Type& kind) : _isPoolable(kind.IsA(TypeOf<IAssetInstance>())) {}

void AddressableLoadContract<>::Describe(TypeBuilder<AddressableLoadContract>& type)
{
    type.Field("_assetReference", &AddressableLoadContract::_assetReference).Shorthand("_assetReference");
}

void ObjectInstantiateContract<>::Describe(TypeBuilder<ObjectInstantiateContract>& type)
{
    type.Field("_assetObject", &ObjectInstantiateContract::_assetObject).Shorthand("_assetObject");
}

ObjectInstantiateContract<>::ObjectInstantiateContract(const Type& kind, std::shared_ptr<Template> assetObject)
    : InstantiateContract(kind), _assetObject(std::move(assetObject))
{}

// The template's instance id is the key, so two contracts made separately for one template give
// equal text: an id of 42 gives "42". The next call rewrites the string behind the returned
// reference.
const std::string& ObjectInstantiateContract<>::PoolKey() const
{
    _poolKey.clear();
    fmt::format_to(std::back_inserter(_poolKey), "{}", AssetObject()->InstanceId().Value());
    return _poolKey;
}

} // namespace game
