/*
 * Decides when a pooled effect is finished and releases it, and colours the parts of a slime's
 * burst. OnEnable records the start time and whether there are finite particles to wait for, and
 * Update then asks IsOver each frame.
 */
#include "presentation/effects/VFXInstance.h"

#include "engine/Core.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

REGISTER_TYPES(VFXInstance, DeathVFXInstance);

void VFXInstance::Describe(TypeBuilder<VFXInstance>& type)
{
    type.Field("_particleSystem", &VFXInstance::_particleSystem)
        .Field("_disableOnComplete", &VFXInstance::_disableOnComplete)
        .Field("_delay", &VFXInstance::_delay);
}

void VFXInstance::Place(Vector3 position, Quaternion rotation, float scale)
{
    GetTransform()->SetPositionAndRotation(position, rotation);
    GetTransform()->SetLocalScale(kOne * scale);
}

// Both values are set again on each enabling, because a pooled instance is used many times.
void VFXInstance::OnEnable()
{
    _time = Time::Elapsed();
    _isAwaitingParticles = _disableOnComplete && _particleSystem && !_particleSystem->IsLooping();
    if (_disableOnComplete && !_isAwaitingParticles)
        Log::Error("Can't auto release looping particles or particle not exist");
}

void VFXInstance::Update()
{
    if (IsOver())
        Release();
}

// In particle mode a looping or absent system never counts as over, and _delay is ignored.
// Otherwise an effect enabled at 10 s with a delay of 2 ends once the clock is past 12 s. The
// larger of delay and frame time is used, so a delay of 0.01 in a frame of 0.016 s still needs
// more than 0.016 s.
bool VFXInstance::IsOver() const
{
    if (_disableOnComplete)
        return _isAwaitingParticles && !(_particleSystem && _particleSystem->IsPlaying());
    return _delay != 0 && Time::Elapsed() - _time > std::max(_delay, Time::DeltaTime());
}

void DeathVFXInstance::Describe(TypeBuilder<DeathVFXInstance>& type)
{
    type.Field("_cloudVFX", &DeathVFXInstance::_cloudVFX)
        .Field("_decalVFX", &DeathVFXInstance::_decalVFX)
        .Field("_sparksVFX", &DeathVFXInstance::_sparksVFX)
        .Field("_fleshVFX", &DeathVFXInstance::_fleshVFX);
}

// All four systems must be assigned. The drops take a particle colour as well as three material
// colours.
void DeathVFXInstance::SetColors(const DeathColors& colors)
{
    _cloudVFX->SetStartColor(colors.cloud);
    _decalVFX->SetStartColor(colors.decal);
    _sparksVFX->SetStartColor(colors.spark);
    _fleshVFX->SetStartColor(colors.fleshParticle);
    TintDrops(*_fleshVFX, colors.fleshBase, colors.fleshGlow, colors.fleshCubemap);
}

void TintDrops(ParticleSystem& drops, Color baseColor, Color glowColor, Color cubemapColor)
{
    Material& material = *drops.OwnMaterial();
    material.SetColor(kBaseColor, baseColor);
    material.SetColor(kGlowColor, glowColor);
    material.SetColor("_CubemapColor", cubemapColor);
}

} // namespace game
