#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// Spawns the pooled objects of one kind by key.
class IFactory : public virtual Object {};

/// Base of the factories, which are data assets that map keys to contracts.
class AbstractFactoryConfig : public ScriptableNodeObject, public IFactory {};

/// The game's factories, each under its class.
class FactoriesConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<FactoriesConfig>& type);

    std::vector<Ref<IFactory>> Factories() const;

    /// The factory listed under exactly this class; an error if none is.
    template <class T>
    Ref<T> GetFactory() const
    {
        return Cast<T>(GetFactory(TypeOf<T>()));
    }

private:
    Ref<IFactory> GetFactory(const Type& type) const;

    OrderedMap<const Type*, std::shared_ptr<IFactory>> _factories;
};

} // namespace game
