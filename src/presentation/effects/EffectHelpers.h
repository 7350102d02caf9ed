#pragma once

#include "engine/Core.h"

namespace engine {
class Decal;
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace game {

/// Fades a mark on the ground over the last stretch of a particle system's duration.
class DecalFadeOut : public Component {
public:
    static void Describe(TypeBuilder<DecalFadeOut>& type);

private:
    void Update() override;

    Ref<Decal> _decal;
    Ref<ParticleSystem> _particle;
    float _startFadeTime = 0; // a share of the duration
};

/// Puts a piece of an effect at a fixed height, once the effect has been placed.
class VfxYPosition : public Component {
public:
    static void Describe(TypeBuilder<VfxYPosition>& type);

private:
    void OnEnable() override { MoveNextFrame().Forget(); }
    Async<> MoveNextFrame();

    Ref<Transform> _transform;
    float _targetY = 0;
};

/// Switches an object's trails together, so that a reused one starts without any.
class TrailRendererController : public Component {
public:
    static void Describe(TypeBuilder<TrailRendererController>& type);

    void StartEmitting() { SetEmitting(true); }
    void EndEmitting() { SetEmitting(false); }

private:
    void Awake() override { Wipe(); }
    void OnEnable() override;
    void OnDisable() override { Wipe(); }
    void Wipe();
    void SetEmitting(bool emitting);

    std::vector<Ref<TrailRenderer>> _renderers;
};

/// Wipes the streak that a trail draws when its object is enabled in one place and then moved to another.
class TrailRendererResetor : public Component {
public:
    static void Describe(TypeBuilder<TrailRendererResetor>& type);

private:
    void OnEnable() override { ClearAtEndOfFrame().Forget(); }
    Async<> ClearAtEndOfFrame();

    Ref<TrailRenderer> _trailRenderer;
};

} // namespace game
