#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace game {

class ColorsConfig;
class SlimeDeathVFXHandler;
class TrailProvider;
class Unit;
class VisualizeDamageReceiver;

/// Paints an enemy, its hits, its death and its trail in the scheme that the spawner gave it.
class UnitColorController : public Component {
public:
    static void Describe(TypeBuilder<UnitColorController>& type);
    void Construct(ColorsConfig& colorsConfig) { _colorsConfig = &colorsConfig; }

    void SetColors();

private:
    void OnEnable() override { SetColorsNextFrame().Forget(); }
    Async<> SetColorsNextFrame();
    void Paint(std::size_t slot, Color baseColor, Color glowColor);

    Ref<Unit> _unit;
    Ref<VisualizeDamageReceiver> _visualizeDamageReceiver;
    Ref<SlimeDeathVFXHandler> _slimeDeathVFX;
    Ref<Renderer> _renderer;
    Ref<TrailProvider> _trailProvider; // optional
    ColorsConfig* _colorsConfig = nullptr;
};

} // namespace game
