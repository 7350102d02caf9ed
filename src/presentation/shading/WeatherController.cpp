/*
 * Publishes the wind to the shaders as three global vectors. Awake sends them once, and Update
 * sends them again when the object has turned, so a steady wind costs one comparison a frame.
 */
#include "presentation/shading/WeatherController.h"

#include "engine/render/RenderSystem.h"

namespace game {

REGISTER_TYPES(WeatherController);

void WeatherController::Describe(TypeBuilder<WeatherController>& type)
{
    type.Field("speed", &WeatherController::_speed)
        .Field("treeSwayStutterInfluence", &WeatherController::_treeSwayStutterInfluence)
        .Field("treeSwayStutter", &WeatherController::_treeSwayStutter)
        .Field("treeSwaySpeed", &WeatherController::_treeSwaySpeed)
        .Field("treeSwayDisp", &WeatherController::_treeSwayDisp)
        .Field("branchesDisp", &WeatherController::_branchesDisp)
        .Field("leavesWiggleDisp", &WeatherController::_leavesWiggleDisp)
        .Field("leavesWiggleSpeed", &WeatherController::_leavesWiggleSpeed);
}

void WeatherController::UpdateParameters()
{
    _direction = GetTransform()->Forward();
    PropertyBlock& globals = GetSystem<RenderSystem>().Globals();
    globals.SetVector("_wind_dir", {_direction, _speed});
    globals.SetVector("_wind_swing", {_treeSwayStutterInfluence, _treeSwayStutter, _treeSwaySpeed, _treeSwayDisp});
    globals.SetVector("_wind_wiggle", {_branchesDisp, _leavesWiggleDisp, _leavesWiggleSpeed, 0});
}

void WeatherController::Update()
{
    // Compared with the direction last published, not last frame's, so a slow turn adds up until
    // it counts. A change of speed or sway alone goes unnoticed here and needs a call to
    // UpdateParameters.
    if (!Approximately(_direction, GetTransform()->Forward()))
        UpdateParameters();
}

} // namespace game
