#pragma once

#include "attributes/bag/SceneObjectInstance.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A pooled effect that hands itself back when its particles are over, or after a delay.
class VFXInstance : public SceneObjectInstance {
public:
    static void Describe(TypeBuilder<VFXInstance>& type);

    Ref<ParticleSystem> GetParticleSystem() const { return _particleSystem; }
    void Place(Vector3 position, Quaternion rotation, float scale);

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void Update() override;
    bool IsOver() const;

    Ref<ParticleSystem> _particleSystem;
    bool _disableOnComplete = true;
    float _delay = 0; // seconds; 0 is for ever
    double _time = 0; // when it was enabled
    bool _isAwaitingParticles = false;
};

/// The colours of a slime's death.
struct DeathColors {
    Color cloud = Color::Clear();
    Color decal = Color::Clear();
    Color spark = Color::Clear();
    Color fleshParticle = Color::Clear();
    Color fleshBase = Color::Clear();
    Color fleshGlow = Color::Clear();
    Color fleshCubemap = Color::Clear();
};

/// The burst that a slime leaves: a cloud, a stain, sparks and flying drops.
class DeathVFXInstance : public VFXInstance {
public:
    static void Describe(TypeBuilder<DeathVFXInstance>& type);

    void SetColors(const DeathColors& colors);

private:
    Ref<ParticleSystem> _cloudVFX;
    Ref<ParticleSystem> _decalVFX;
    Ref<ParticleSystem> _sparksVFX;
    Ref<ParticleSystem> _fleshVFX;
};

/// Colours the material of flying drops.
void TintDrops(ParticleSystem& drops, Color baseColor, Color glowColor, Color cubemapColor);

} // namespace game
