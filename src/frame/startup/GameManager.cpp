/*
 * Passes pause and quit on from a scene component to the manager's own events. The installer
 * instantiates the component from a template, Construct subscribes to it, and Dispose ends the
 * subscriptions.
 */
#include "frame/startup/GameManager.h"

#include "engine/Core.h"
#include "engine/assets/Template.h"
#include "frame/startup/GameEventsProvider.h"
#include "frame/startup/Installer.h"

namespace game {

class GameManagerInstaller : public Installer {
public:
    static void Describe(TypeBuilder<GameManagerInstaller>& type)
    {
        type.Field("_template", &GameManagerInstaller::_template).Shorthand("_template");
    }

    void Install(ContainerBuilder& builder) override
    {
        // The name must stay the same as that of the parameter of Construct.
        builder.RegisterEntryPoint<GameManager>().WithParameter("gameEventsProvider", _template.Instantiate());
    }

private:
    TemplateOf<GameEventsProvider> _template;
};

REGISTER_TYPES(GameManager, GameManagerInstaller);

void GameManager::Construct(GameEventsProvider& gameEventsProvider)
{
    _gameEventsProvider = &gameEventsProvider;
    gameEventsProvider.OnQuitApplication.Subscribe(this, [this] { OnApplicationQuit.Raise(); });
    gameEventsProvider.OnPauseApplication.Subscribe(this, [this] { OnApplicationPause.Raise(); });
}

void GameManager::Initialize()
{
    Log::Info("Game Manager Installed");
}

void GameManager::Dispose()
{
    // The component may have been destroyed before the manager, and its events with it.
    if (!_gameEventsProvider)
        return;
    // The handlers are lambdas, which cannot be named one by one, so they are removed by owner.
    _gameEventsProvider->OnQuitApplication.UnsubscribeAll(this);
    _gameEventsProvider->OnPauseApplication.UnsubscribeAll(this);
}

} // namespace game
