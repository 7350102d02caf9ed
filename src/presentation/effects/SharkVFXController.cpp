/*
 * Colours a shark's wake and spawns its splashes, both from the trail colour of the scheme that
 * the unit currently names. Enabling starts the wake colouring, which waits a frame, while the two
 * dive methods start a splash at the dive transform and do not wait for it. TrailColor is looked
 * up afresh at every use, so no stored colour has to be kept in step with the unit. Construct has
 * to run before either path, since it supplies the factory and the colours.
 */
#include "presentation/effects/SharkVFXController.h"

#include "battle/units/Unit.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/colors/ColorAttributes.h"
#include "presentation/colors/ColorsConfig.h"
#include "presentation/effects/VFXFactory.h"

namespace game {
namespace {

constexpr float kSplashScale = 1.5f;

} // namespace

REGISTER_TYPES(SharkVFXController);

void SharkVFXController::Describe(TypeBuilder<SharkVFXController>& type)
{
    type.Field("_shark", &SharkVFXController::_shark)
        .Field("_diveTransform", &SharkVFXController::_diveTransform)
        .Field("_diveInVFX", &SharkVFXController::_diveInVFX)
        .Field("_diveOutVFX", &SharkVFXController::_diveOutVFX)
        .Field("_diveParticle1", &SharkVFXController::_diveParticle1)
        .Field("_diveParticle2", &SharkVFXController::_diveParticle2)
        .Field("_finish1", &SharkVFXController::_finish1)
        .Field("_finish2", &SharkVFXController::_finish2)
        .Field("_finish3", &SharkVFXController::_finish3)
        .Field("_finish4", &SharkVFXController::_finish4)
        .Method("PlayDiveInVFX", &SharkVFXController::PlayDiveInVFX)
        .Method("PlayDiveOutVFX", &SharkVFXController::PlayDiveOutVFX);
}

void SharkVFXController::Construct(FactoriesManager& factoriesManager, ColorsConfig& colorsConfig)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
    _colorsConfig = &colorsConfig;
}

Async<> SharkVFXController::ColorWakeNextFrame()
{
    // The spawner names the scheme after the shark has been enabled.
    co_await NextFrame(EnabledToken());
    for (const Ref<ParticleSystem> particles :
         {_diveParticle1, _diveParticle2, _finish1, _finish2, _finish3, _finish4}) {
        if (particles)
            particles->SetStartColor(TrailColor());
    }
}

// The id is taken by value so that the coroutine owns it while the load is pending.
Async<> SharkVFXController::Splash(std::string vfxId)
{
    const Ref<VFXInstance> splash =
        co_await _vfxFactory->SpawnVFX(vfxId, _diveTransform->Position(), kIdentity, kSplashScale);
    // An id that the factory does not hold gives null, and then nothing is tinted.
    if (!splash)
        co_return;
    // Place in this list decides what is tinted: with one system nothing is, with two layers[1]
    // gets the start colour, and with three layers[2] gets its material coloured too.
    const std::vector<Ref<ParticleSystem>> layers =
        splash->GetParticleSystem()->GetComponentsInChildren<ParticleSystem>();
    if (layers.size() > 1)
        layers[1]->SetStartColor(TrailColor());
    if (layers.size() > 2)
        layers[2]->OwnMaterial()->SetColor("_MainColor", TrailColor());
}

Color SharkVFXController::TrailColor() const
{
    return _colorsConfig->Scheme(_shark->GetValueOr<VariablesTag, ColorKeyAttribute>()).TrailColor();
}

} // namespace game
