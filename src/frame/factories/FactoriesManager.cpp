/*
 * Holds the factory config and injects every listed factory during Construct, so that GetFactory
 * needs only a lookup.
 */
#include "frame/factories/FactoriesManager.h"

#include "frame/startup/Installer.h"

namespace game {

class FactoriesInstaller : public ConfiguredInstaller<FactoriesManager, FactoriesConfig, "_config"> {};

REGISTER_TYPES(FactoriesManager, FactoriesInstaller);

void FactoriesManager::Construct(FactoriesConfig& config, Container& resolver)
{
    _config = &config;
    for (const Ref<IFactory>& factory : config.Factories())
        resolver.Inject(factory);
}

} // namespace game
