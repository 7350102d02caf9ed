#pragma once

#include "engine/scene/Component.h"
#include "frame/startup/Installer.h"

namespace game {

/// Builds and owns the container of the game's managers, which lasts the whole run and injects every later scene.
class GameScope : public Component {
public:
    static void Describe(TypeBuilder<GameScope>& type);
    void Construct(Container& resolver);

    /// Runs the installers and starts the entry points; `amend` has its say in between. A second call does nothing.
    void Build(const std::function<void(ContainerBuilder&)>& amend = {});

    /// Null until the scope is built.
    Ref<Container> GetContainer() const { return _container; }

private:
    void Awake() override;
    void OnDestroy() override;

    /// The services' installers, then the managers'.
    std::vector<Ref<Installer>> Installers() const;

    std::vector<std::shared_ptr<Installer>> _servicesInstallers;
    std::vector<std::shared_ptr<Installer>> _managersInstallers;
    std::shared_ptr<Container> _container;
};

} // namespace game
