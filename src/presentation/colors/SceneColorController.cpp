/*
 * Colours the ground trails once per enabling, from the two scheme keys in the selected level's
 * spawn config. Construct must have supplied both services before the coroutine resumes.
 */
#include "presentation/colors/SceneColorController.h"

#include "battle/levels/LevelsManager.h"
#include "battle/waves/SpawnConfig.h"
#include "presentation/colors/ColorsConfig.h"
#include "presentation/trails/TrailsController.h"

namespace game {

REGISTER_TYPES(SceneColorController);

void SceneColorController::Describe(TypeBuilder<SceneColorController>& type)
{
    type.Field("_trailsController", &SceneColorController::_trailsController);
}

void SceneColorController::Construct(ColorsConfig& colorsConfig, LevelsManager& levelsManager)
{
    // Only the addresses are kept, so both services must outlive this component.
    _colorsConfig = &colorsConfig;
    _levelsManager = &levelsManager;
}

Async<> SceneColorController::ColorTrails()
{
    // The battle's first steps may still select the level.
    co_await NextFrame(EnabledToken());
    const SpawnConfig& waves = *_levelsManager->GetSelectedLevelData()->GetSpawnConfig();
    // An unknown key throws in Scheme before Initialize is called, so the trails never get just
    // one colour.
    _trailsController->Initialize(_colorsConfig->Scheme(waves.Color1()).TrailColor(),
                                  _colorsConfig->Scheme(waves.Color2()).TrailColor());
}

} // namespace game
