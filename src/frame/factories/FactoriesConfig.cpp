/*
 * Looks up factories by the class they are listed under, and lists them all for injection.
 */
#include "frame/factories/FactoriesConfig.h"

namespace game {

REGISTER_TYPES(FactoriesConfig);

void FactoriesConfig::Describe(TypeBuilder<FactoriesConfig>& type)
{
    type.Field("_factories", &FactoriesConfig::_factories);
}

std::vector<Ref<IFactory>> FactoriesConfig::Factories() const
{
    std::vector<Ref<IFactory>> factories;
    for (const auto& [type, factory] : _factories)
        factories.emplace_back(factory);
    return factories;
}

Ref<IFactory> FactoriesConfig::GetFactory(const Type& type) const
{
    const std::shared_ptr<IFactory>* entry = _factories.TryGet(&type);
    // A class that is not listed is an error, but one listed with an empty entry gives null.
    if (!entry)
        throw Error("No factory available with type {}", type.FullName());
    const Ref<IFactory> factory = *entry;
    // Catches an entry whose factory is not of the class it is listed under.
    if (factory && !factory->GetType().IsA(type))
        throw Error("The factory listed as {} is a {}", type.Name(), factory->GetType().Name());
    return factory;
}

} // namespace game
