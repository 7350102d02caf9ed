/*
 * Turns the installer lists into one running container. Build lets the installers register,
 * services before managers, then publishes the finished container to the scene system, and
 * OnDestroy disposes it. Build and Construct both take their list from Installers, so they cover
 * the same installers in the same order.
 */
#include "frame/startup/GameScope.h"

#include "engine/Core.h"
#include "engine/scene/Scenes.h"

namespace game {

REGISTER_TYPES(GameScope);

void GameScope::Describe(TypeBuilder<GameScope>& type)
{
    type.Field("_servicesInstallers", &GameScope::_servicesInstallers)
        .Field("_managersInstallers", &GameScope::_managersInstallers);
}

void GameScope::Construct(Container& resolver)
{
    for (const Ref<Installer>& installer : Installers())
        resolver.Inject(installer);
}

void GameScope::Build(const std::function<void(ContainerBuilder&)>& amend)
{
    if (_container)
        return;

    ContainerBuilder builder;
    for (const Ref<Installer>& installer : Installers())
        installer->Install(builder);
    // Runs after the installers, so it sees a builder that already holds their registrations.
    if (amend)
        amend(builder);
    _container = builder.Build();

    GetSystem<Scenes>().SetContainer(_container);
    // Injecting the scope leads to Construct, which injects the installers. That needs a built
    // container and must be done before Start initialises the entry points.
    _container->Inject(this);
    _container->Start();
}

void GameScope::Awake()
{
    GetGameObject()->KeepAcrossScenes();
}

void GameScope::OnDestroy()
{
    // The container itself stays until this component is freed: the save store still has its queue to write.
    if (_container)
        _container->Dispose();
}

std::vector<Ref<Installer>> GameScope::Installers() const
{
    std::vector<Ref<Installer>> all(_servicesInstallers.begin(), _servicesInstallers.end());
    all.insert(all.end(), _managersInstallers.begin(), _managersInstallers.end());
    return all;
}

} // namespace game
