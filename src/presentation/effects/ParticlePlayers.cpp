/*
 * Plays particle systems in two ways: on request, with a result the caller can await, and by
 * itself at random intervals. The awaitable player uses a flag to refuse overlapping plays. The
 * random one keeps the time of its next play and checks it every frame.
 */
#include "presentation/effects/ParticlePlayers.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

REGISTER_TYPES(AwaitableParticleSystem, RandomParticleEmitter);

void AwaitableParticleSystem::Describe(TypeBuilder<AwaitableParticleSystem>& type)
{
    type.Field("_particleSystem", &AwaitableParticleSystem::_particleSystem)
        .Field("_stopOnEnable", &AwaitableParticleSystem::_stopOnEnable)
        .Method("TryPlayOnce", &AwaitableParticleSystem::TryPlayOnce)
        .Method("TryPlay", &AwaitableParticleSystem::TryPlay);
}

Async<bool> AwaitableParticleSystem::TryPlayOnce()
{
    // Tests and sets the flag in one step, so a second caller is turned away until the duration
    // has passed.
    if (std::exchange(_isPlaying, true))
        co_return false;
    _particleSystem->Play();
    co_await Delay(_particleSystem->Duration());
    _isPlaying = false;
    co_return true;
}

Async<bool> AwaitableParticleSystem::TryPlay(int times)
{
    // Plays run one after another, so 3 plays of a 2 second system take about 6 seconds. Zero
    // times gives true without playing. The flag drops between plays, so another caller can get in
    // and end this loop with false.
    for (int i = 0; i < times; ++i) {
        if (!co_await TryPlayOnce())
            co_return false;
    }
    co_return true;
}

void AwaitableParticleSystem::OnEnable()
{
    if (_stopOnEnable)
        _particleSystem->Stop();
}

void RandomParticleEmitter::Describe(TypeBuilder<RandomParticleEmitter>& type)
{
    type.Field("particleSystem", &RandomParticleEmitter::_particleSystem)
        .Field("minInterval", &RandomParticleEmitter::_minInterval)
        .Field("maxInterval", &RandomParticleEmitter::_maxInterval)
        .Method("EmitParticles", &RandomParticleEmitter::EmitParticles);
}

void RandomParticleEmitter::SetNextEmissionTime()
{
    // Counted from now: at 100 seconds, a draw of 12 sets the next play for 112.
    _nextEmissionTime = Time::Elapsed() + Random::Range(_minInterval, _maxInterval);
}

void RandomParticleEmitter::EmitParticles()
{
    _particleSystem->Play();
}

void RandomParticleEmitter::Start()
{
    if (!_particleSystem)
        _particleSystem = GetComponent<ParticleSystem>();
    if (_particleSystem) {
        SetNextEmissionTime();
    } else {
        Log::Error("No particle system is assigned or found on {}", GetGameObject()->Path());
        // Disabling stops Update, which would otherwise play a missing system.
        SetEnabled(false);
    }
}

void RandomParticleEmitter::Update()
{
    if (Time::Elapsed() < _nextEmissionTime)
        return;
    EmitParticles();
    SetNextEmissionTime();
}

} // namespace game
