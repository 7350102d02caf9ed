/*
 * Applies one colour scheme to everything an enemy shows: its hit effects, death effect, body
 * materials and trail. Enabling starts a coroutine that waits a frame and then calls SetColors,
 * which reads the scheme key from the unit's attributes. SetColors is also public, so a unit can
 * be repainted after its key changes.
 */
#include "presentation/colors/UnitColorController.h"

#include "battle/units/Unit.h"
#include "engine/render/Renderer.h"
#include "motion/enemies/TrailProvider.h"
#include "presentation/colors/ColorAttributes.h"
#include "presentation/colors/ColorsConfig.h"
#include "presentation/effects/VFXHandlers.h"
#include "presentation/hits/VisualizeDamageReceiver.h"

namespace game {

REGISTER_TYPES(UnitColorController);

void UnitColorController::Describe(TypeBuilder<UnitColorController>& type)
{
    type.Field("_unit", &UnitColorController::_unit)
        .Field("_visualizeDamageReceiver", &UnitColorController::_visualizeDamageReceiver)
        .Field("_slimeDeathVFX", &UnitColorController::_slimeDeathVFX)
        .Field("_renderer", &UnitColorController::_renderer)
        .Field("_trailProvider", &UnitColorController::_trailProvider);
}

void UnitColorController::SetColors()
{
    // The lookup comes first because it throws on an unknown key, which leaves the enemy's colours
    // untouched instead of half changed.
    const ColorData& scheme = _colorsConfig->Scheme(_unit->GetValueOr<VariablesTag, ColorKeyAttribute>());
    _visualizeDamageReceiver->SetColor(scheme.HitBaseColor(), scheme.HitGlowColor(), scheme.HitCubemapColor());
    _slimeDeathVFX->SetColors(scheme.Death());
    // Slot 0 holds the body and slot 1 the outline, so the renderer's materials must be in that
    // order.
    Paint(0, scheme.MeshMainBase(), scheme.MeshMainGlow());
    Paint(1, scheme.MeshOutlineBase(), scheme.MeshOutlineGlow());
    if (_trailProvider)
        _trailProvider->SetColorChannel(_unit->GetValueOr<VariablesTag, ColorChannelAttribute>());
}

Async<> UnitColorController::SetColorsNextFrame()
{
    // The spawner names the scheme after the unit has been enabled.
    co_await NextFrame(EnabledToken());
    SetColors();
}

void UnitColorController::Paint(std::size_t slot, Color baseColor, Color glowColor)
{
    // A slot without a material is skipped, so a mesh with no outline still works. The shared
    // material is only tested; the colours go into the renderer's own one.
    if (!_renderer->SharedMaterial(slot))
        return;
    Material& material = *_renderer->OwnMaterial(slot);
    material.SetColor(kBaseColor, baseColor);
    material.SetColor(kGlowColor, glowColor);
}

} // namespace game
