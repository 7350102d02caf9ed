/*
 * Small components that tidy up visual effects: one fades a decal, one fixes a height, and two
 * keep trails from showing old streaks. Several act on enabling, which suits objects that are
 * reused, and two of those wait so that whoever enabled the object can place it first.
 */
#include "presentation/effects/EffectHelpers.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Decal.h"
#include "engine/render/TrailRenderer.h"

namespace game {

REGISTER_TYPES(DecalFadeOut, VfxYPosition, TrailRendererController, TrailRendererResetor);

void DecalFadeOut::Describe(TypeBuilder<DecalFadeOut>& type)
{
    type.Field("_decal", &DecalFadeOut::_decal)
        .Field("_particle", &DecalFadeOut::_particle)
        .Field("_startFadeTime", &DecalFadeOut::_startFadeTime);
}

void DecalFadeOut::Update()
{
    const float progress = InverseLerp(0, _particle->Duration(), _particle->GetTime());
    // The bounds run backwards, so the factor falls as progress rises. With a start of 0.75,
    // progress 0.75 gives 1, 0.9 gives 0.4 and 1 gives 0.
    _decal->SetFadeFactor(InverseLerp(1, _startFadeTime, progress));
}

void VfxYPosition::Describe(TypeBuilder<VfxYPosition>& type)
{
    type.Field("_transform", &VfxYPosition::_transform).Field("_targetY", &VfxYPosition::_targetY);
}

Async<> VfxYPosition::MoveNextFrame()
{
    co_await NextFrame(EnabledToken());
    // Only the height changes; x and z stay where the effect was placed.
    _transform->SetPosition(WithY(_transform->Position(), _targetY));
}

void TrailRendererController::Describe(TypeBuilder<TrailRendererController>& type)
{
    type.Field("_renderers", &TrailRendererController::_renderers)
        .Method("StartEmitting", &TrailRendererController::StartEmitting)
        .Method("EndEmitting", &TrailRendererController::EndEmitting);
}

void TrailRendererController::OnEnable()
{
    for (const Ref<TrailRenderer> trail : _renderers)
        trail->SetEnabled(true);
}

void TrailRendererController::Wipe()
{
    for (const Ref<TrailRenderer> trail : _renderers) {
        // Clearing removes what is already drawn, and disabling keeps new points from being added
        // until OnEnable switches the trail back on.
        trail->Clear();
        trail->SetEnabled(false);
    }
}

void TrailRendererController::SetEmitting(bool emitting)
{
    for (const Ref<TrailRenderer> trail : _renderers)
        trail->SetEmitting(emitting);
}

void TrailRendererResetor::Describe(TypeBuilder<TrailRendererResetor>& type)
{
    type.Field("_trailRenderer", &TrailRendererResetor::_trailRenderer);
}

Async<> TrailRendererResetor::ClearAtEndOfFrame()
{
    // By the end of the frame any move made in it is over, so the streak it left is cleared too.
    co_await EndOfFrame(EnabledToken());
    _trailRenderer->Clear();
}

} // namespace game
