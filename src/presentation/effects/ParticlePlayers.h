#pragma once

#include "engine/Core.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Plays particles for a caller who waits until they have been emitted.
class AwaitableParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<AwaitableParticleSystem>& type);

    /// Both give false at once while another play runs.
    Async<bool> TryPlayOnce();
    Async<bool> TryPlay(int times);

private:
    void OnEnable() override;

    Ref<ParticleSystem> _particleSystem;
    bool _stopOnEnable = false;
    bool _isPlaying = false;
};

/// Plays particles every now and then: a gust of leaves, a ripple on a pond.
class RandomParticleEmitter : public Component {
public:
    static void Describe(TypeBuilder<RandomParticleEmitter>& type);

    void SetNextEmissionTime();
    void EmitParticles();

private:
    void Start() override;
    void Update() override;

    Ref<ParticleSystem> _particleSystem; // the object's own when none is given
    float _minInterval = 5;              // seconds
    float _maxInterval = 40;
    double _nextEmissionTime = 0;
};

} // namespace game
