#include "presentation/shading/WeatherController.h"

#include "engine/render/RenderSystem.h"

namespace game {

REGISTER_TYPES(WeatherController);

void WeatherController::Describe(TypeBuilder<WeatherController>& type)
{
    type.Field("speed", &WeatherController::speed)
        .Field("treeSwayStutterInfluence", &WeatherController::treeSwayStutterInfluence)
        .Field("treeSwayStutter", &WeatherController::treeSwayStutter)
        .Field("treeSwaySpeed", &WeatherController::treeSwaySpeed)
        .Field("treeSwayDisp", &WeatherController::treeSwayDisp)
        .Field("branchesDisp", &WeatherController::branchesDisp)
        .Field("leavesWiggleDisp", &WeatherController::leavesWiggleDisp)
        .Field("leavesWiggleSpeed", &WeatherController::leavesWiggleSpeed);
}

void WeatherController::UpdateParameters()
{
    _direction = GetTransform()->Forward();
    PropertyBlock& globals = GetSystem<RenderSystem>().Globals();
    globals.SetVector("_wind_dir", {_direction, speed});
    globals.SetVector("_wind_swing", {treeSwayStutterInfluence, treeSwayStutter, treeSwaySpeed, treeSwayDisp});
    globals.SetVector("_wind_wiggle", {branchesDisp, leavesWiggleDisp, leavesWiggleSpeed, 0});
}

void WeatherController::Update()
{
    if (!Approximately(_direction, GetTransform()->Forward()))
        UpdateParameters();
}

} // namespace game
