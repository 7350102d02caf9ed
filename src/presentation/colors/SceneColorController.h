#pragma once

#include "engine/Core.h"

namespace game {

class ColorsConfig;
class LevelsManager;
class TrailsController;

/// Gives the ground trails the colours of the level's two schemes.
class SceneColorController : public Component {
public:
    static void Describe(TypeBuilder<SceneColorController>& type);
    void Construct(ColorsConfig& colorsConfig, LevelsManager& levelsManager);

private:
    void OnEnable() override { ColorTrails().Forget(); }
    Async<> ColorTrails();

    Ref<TrailsController> _trailsController;
    ColorsConfig* _colorsConfig = nullptr;
    LevelsManager* _levelsManager = nullptr;
};

} // namespace game
