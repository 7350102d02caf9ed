#pragma once

#include "engine/assets/Template.h"
#include "engine/reflect/TypeBuilder.h"
#include "frame/assets/ComponentReference.h"

// Contracts compare by identity and are held as `shared_ptr`s. `Contract<>` is what all `Contract<T>` have in common.
// Content writes a contract as a bare address, or as its fields to give it an "_assetContainer" as well.

namespace game {

class InstancePools;
struct InstancePool;

/// Names something for the assets manager to hand out.
class IAssetsContract : public virtual Object {};

/// A contract for copies of a template. They are pooled if the kind it names is an `IAssetInstance`.
class InstantiateContract : public virtual IAssetsContract {
public:
    static void Describe(TypeBuilder<InstantiateContract>& type);

    /// The parent of an instance that is asked for without one.
    Ref<Transform> AssetContainer() const { return _assetContainer; }
    bool IsPoolable() const { return _isPoolable; }

    /// Contracts for the same template have the same key and share a pool.
    virtual const std::string& PoolKey() const = 0;
    /// How many instances made from this contract still exist, pooled or in use.
    virtual int InstanceCount() const = 0;
    virtual void SetInstanceCount(int count) = 0;

protected:
    explicit InstantiateContract(const Type& kind);

private:
    friend class InstancePools;

    Ref<Transform> _assetContainer;
    bool _isPoolable;
    // The pool that the key led to, and whose pools those are: the key never changes, so it is looked up once.
    mutable ObjectId _poolsOwner;
    mutable InstancePool* _pool = nullptr;
};

/// A contract for something that is loaded by its address when it is first asked for.
class AddressableContract : public virtual IAssetsContract {
public:
    virtual AssetReference& GetAssetReference() = 0;

    int ReferencesCount() const { return _referencesCount; }
    void SetReferencesCount(int count) { _referencesCount = std::max(count, 0); }

private:
    int _referencesCount = 0;
};

template <class T = void>
class AddressableInstantiateContract;

template <>
class AddressableInstantiateContract<> : public AddressableContract, public InstantiateContract {
public:
    int InstanceCount() const override { return ReferencesCount(); }
    void SetInstanceCount(int count) override { SetReferencesCount(count); }

protected:
    using InstantiateContract::InstantiateContract;
};

/// Asks for an instance of the template at an address, whose root is or carries a `T`.
template <class T>
class AddressableInstantiateContract final : public AddressableInstantiateContract<> {
public:
    static void Describe(TypeBuilder<AddressableInstantiateContract>& type)
    {
        type.Field("_assetReference", &AddressableInstantiateContract::_assetReference).Shorthand("_assetReference");
    }

    explicit AddressableInstantiateContract(std::string address = {})
        : AddressableInstantiateContract<>(TypeOf<T>()), _assetReference(std::move(address))
    {}

    AssetReference& GetAssetReference() override { return _assetReference; }
    const std::string& PoolKey() const override { return _assetReference.Address(); }

private:
    ComponentReference<T> _assetReference;
};

template <class T = void>
class AddressableLoadContract;

template <>
class AddressableLoadContract<> : public AddressableContract {
public:
    static void Describe(TypeBuilder<AddressableLoadContract>& type);

    AssetReference& GetAssetReference() override { return _assetReference; }

    /// Null until the asset has been loaded, and again once the contract is revoked.
    const std::shared_ptr<Asset>& AssetObject() const { return _assetObject; }
    void SetAssetObject(std::shared_ptr<Asset> asset) { _assetObject = std::move(asset); }

protected:
    explicit AddressableLoadContract(std::string address) : _assetReference(std::move(address)) {}

private:
    AssetReference _assetReference;
    std::shared_ptr<Asset> _assetObject;
};

/// Asks for the asset at an address, shared with everyone else who does.
template <class T>
class AddressableLoadContract final : public AddressableLoadContract<> {
public:
    explicit AddressableLoadContract(std::string address = {}) : AddressableLoadContract<>(std::move(address)) {}
    explicit AddressableLoadContract(const AssetReference& reference) : AddressableLoadContract(reference.Address()) {}
};

template <class T = void>
class ObjectInstantiateContract;

template <>
class ObjectInstantiateContract<> : public InstantiateContract {
public:
    static void Describe(TypeBuilder<ObjectInstantiateContract>& type);

    Ref<Template> AssetObject() const { return _assetObject; }

    int ObjectsCount() const { return _objectsCount; }
    void SetObjectsCount(int count) { _objectsCount = std::max(count, 0); }

    const std::string& PoolKey() const override;
    int InstanceCount() const override { return ObjectsCount(); }
    void SetInstanceCount(int count) override { SetObjectsCount(count); }

protected:
    ObjectInstantiateContract(const Type& kind, std::shared_ptr<Template> assetObject);

private:
    std::shared_ptr<Template> _assetObject;
    int _objectsCount = 0;
    mutable std::string _poolKey; // written anew at each call, into the room it already has
};

/// Asks for an instance of a template that is already loaded, whose root is or carries a `T`.
template <class T>
class ObjectInstantiateContract final : public ObjectInstantiateContract<> {
public:
    explicit ObjectInstantiateContract(std::shared_ptr<Template> assetObject = nullptr)
        : ObjectInstantiateContract<>(TypeOf<T>(), std::move(assetObject))
    {}
};

} // namespace game

/// Makes the contract's class directly, so that no `Contract<T>` has to be registered.
template <template <class> class Contract, class T>
    requires(std::same_as<Contract<T>, game::AddressableInstantiateContract<T>> ||
             std::same_as<Contract<T>, game::AddressableLoadContract<T>> ||
             std::same_as<Contract<T>, game::ObjectInstantiateContract<T>>)
struct engine::Codec<std::shared_ptr<Contract<T>>> {
    static void Read(const Reader& reader, std::shared_ptr<Contract<T>>& contract)
    {
        DescribedType<Contract<T>>();
        contract = reader.IsNull() ? nullptr : Make<Contract<T>>();
        if (contract)
            ReadFields(reader, *contract);
    }

    /// Contracts belong to content: saves never hold one.
    static void Write(Writer& writer, const std::shared_ptr<Contract<T>>& contract) { writer.Null(); }
    static std::string SavedName() { return engine::SavedName(TypeOf<Contract<T>>()); }
};
