#pragma once

#include "motion/movement/PointMover.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

/// A walker with an entrance for bosses: they leap from the first point of their path to the next.
class MovePointJumpAttributeHandler : public PointMover {
public:
    static void Describe(TypeBuilder<MovePointJumpAttributeHandler>& type);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnMovePositionAttributeChangedHandler() override;

    Async<> MakeEntrance(CancellationToken token);
    Async<> JumpIn(CancellationToken token);
    Async<> StartFirstMoveTween(Vector3 start, CancellationToken token);
    Async<> BraceForLanding(float delay, CancellationToken token);
    std::optional<Vector3> FindEntrancePoint() const;

    Ref<Animator> _animator;
    Ref<ParticleSystem> _particleSystem; // of the landing
    float _jumpSpeed = 4.0f;             // along the straight line, a second
    bool _isFirstMove = true;
};

} // namespace game
