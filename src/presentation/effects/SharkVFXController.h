#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ColorsConfig;
class FactoriesManager;
class Unit;
class VFXFactory;

/// Colours a shark's wake like its trail, and makes the splashes that its clips call for.
class SharkVFXController : public Component {
public:
    static void Describe(TypeBuilder<SharkVFXController>& type);
    void Construct(FactoriesManager& factoriesManager, ColorsConfig& colorsConfig);

    void PlayDiveInVFX() { Splash(_diveInVFX).Forget(); }
    void PlayDiveOutVFX() { Splash(_diveOutVFX).Forget(); }

private:
    void OnEnable() override { ColorWakeNextFrame().Forget(); }
    Async<> ColorWakeNextFrame();
    Async<> Splash(std::string vfxId);
    Color TrailColor() const;

    Ref<Unit> _shark;
    Ref<Transform> _diveTransform;
    std::string _diveInVFX;
    std::string _diveOutVFX;
    Ref<ParticleSystem> _diveParticle1; // content may leave any of the six out
    Ref<ParticleSystem> _diveParticle2;
    Ref<ParticleSystem> _finish1;
    Ref<ParticleSystem> _finish2;
    Ref<ParticleSystem> _finish3;
    Ref<ParticleSystem> _finish4;
    Ref<VFXFactory> _vfxFactory;
    Ref<ColorsConfig> _colorsConfig;
};

} // namespace game
