#pragma once

#include "engine/particles/Emitter.h"
#include "engine/particles/ParticleBlocks.h"
#include "engine/render/EffectRenderer.h"

namespace engine {

/// Throws out and draws short-lived sprites. The systems below it in the hierarchy play and stop with it.
class ParticleSystem : public EffectRenderer {
public:
    enum class Facing {
        Camera,
        Velocity, ///< the top of the sprite leads
        Ground,   ///< lying flat, the top of the sprite where the system heads
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Emits from time 0, leaving live particles be. A loop that is already running goes on undisturbed.
    void Play();
    /// Ends the emission; live particles finish.
    void Stop();
    void StopAndClear();
    void Restart();
    /// Until this system and those below it have finished emitting and their last particle has died.
    bool IsPlaying() const;

    /// Seconds into the emission; it stays at the duration once that is over.
    float GetTime() const { return std::max(_time, 0.0f); }
    float Duration() const { return _duration; }
    bool IsLooping() const { return _loop; }
    Color StartColor() const { return GetColor(); }
    void SetStartColor(Color color) { SetColor(color); }
    std::size_t ParticleCount() const { return _particles.Size(); }

    Bounds GetBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    friend class ParticleStepper;

    /// This one and those below it that are active, asked for often enough to come from the pool.
    PooledVector<Ref<ParticleSystem>> Subtree() const;
    void OnEnable() override;
    void OnDisable() override;
    void Paint(QuadPainter& painter, Quaternion view) const override;
    bool LiesOnGround() const override { return _facing == Facing::Ground; }

    bool IsBusy() const { return _isEmitting || !_particles.IsEmpty(); }
    bool IsAboutToBeEnabled() const;
    bool PlaysOnEnable() const;
    void StartEmitting();
    void StopEmitting();
    void Step(RandomStream& random);
    void Move(float deltaTime);
    void Emit(float deltaTime, RandomStream& random);
    void Spawn(int count, RandomStream& random);
    float Scale() const;
    /// From the space the particles live in.
    Matrix4 ToWorld() const;

    bool _playOnEnable = true; // a system directly below another follows that one's setting
    bool _loop = false;
    bool _local = false;
    bool _unscaledTime = false;
    float _delay = 0;
    float _duration = 0.5f;
    int _burst = 0;  // particles at the start of each pass
    float _rate = 0; // particles per second
    Emitter _emitter;

    Spread _lifetime{0.5f, 0.5f};
    Spread _speed;
    Spread _size{0.3f, 0.3f};
    Spread _angle; // degrees
    Spread _spin;  // degrees per second
    float _gravity = 0;
    float _drag = 0;            // the speed falls by a factor of e this many times a second
    std::vector<Color> _colors; // each particle takes one
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;
    std::vector<Color> _colorOverLife;
    Facing _facing = Facing::Camera;
    float _stretch = 0; // seconds of travel added to a particle's length when it faces its velocity

    ParticleBlocks _particles;
    float _time = 0;
    float _owed = 0; // the fraction of a particle that the rate has not yet paid out
    std::optional<Vector3> _lastOrigin;
    mutable Ref<ParticleSystem> _lastBusyChild; // spares those who ask every frame a search
    bool _isBurstDue = false;
    bool _isEmitting = false;
    bool _isStepped = false;
    bool _wasStoppedEarly = false; // by a component that was enabled just before this one
    bool _isInInterface = false;
};

} // namespace engine
