/*
 * Sets a frame rate of 60 and keeps the screen on, then builds the game scope, so both are set
 * before anything in the scope is created.
 */
#include "frame/startup/BootstrapController.h"

#include "engine/Core.h"
#include "frame/startup/GameScope.h"

namespace game {

REGISTER_TYPES(BootstrapController);

void BootstrapController::Describe(TypeBuilder<BootstrapController>& type)
{
    type.Field("_gameScope", &BootstrapController::_gameScope);
}

void BootstrapController::Start()
{
    Application::Current().SetTargetFrameRate(60);
    Application::Current().SetKeepsScreenOn(true);
    _gameScope->Build();
}

} // namespace game
