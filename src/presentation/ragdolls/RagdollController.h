#pragma once

#include "engine/Core.h"
#include "engine/math/LayerMask.h"

namespace engine {
class Animator;
class Rigidbody;
} // namespace engine

namespace game {

class RagdollPreset;

/// A way of getting up: the clip whose first pose the fallen body blends into, and the state that then plays.
struct AnimatorNames {
    static void Describe(TypeBuilder<AnimatorNames>& type);

    std::string state;
    std::string clip;
};

/// The pose of a bone within its parent.
struct BoneTransform {
    static BoneTransform Of(const Transform& bone) { return {bone.LocalPosition(), bone.LocalRotation()}; }

    Vector3 position;
    Quaternion rotation = kIdentity;
};

/// Hands a figure over to its twin of rigid bodies when it is knocked down, and back to its animator when it gets up.
class RagdollController : public Component {
public:
    static void Describe(TypeBuilder<RagdollController>& type);

    /// Knocks it down; the bodies within the radius share the push. Ends when it begins to get up, if it does.
    Async<> Hit(Vector3 position, Vector3 direction, float force, float radius);
    /// The same, and it stays down.
    void Kill(Vector3 position, Vector3 direction, float force, float radius);
    /// Ends when the animator has taken over, or another hit has come.
    Async<> StandUp();
    void DisableRigidbodies() { SetKinematic(true); }

    /// Tells whether the ragdoll is about to be on.
    Event<bool> OnAbleChanged;
    Event<> OnKilled;
    Event<> OnHitted;

private:
    void Awake() override;
    void OnEnable() override;

    void SetKinematic(bool isKinematic);
    void Fall();
    void Push(Vector3 position, Vector3 impulse, float radius);
    void MoveRootUnderHips(bool isFlipped);
    void RecordPoses(const std::string& clip);
    void BlendPoses(float progress);

    bool _isRecoverable = false;
    LayerMask _groundLayerMask;
    float _timeOut = 1;                   // seconds that it lies
    AnimatorNames _forwardAnimatorNames;  // from its back
    AnimatorNames _backwardAnimatorNames; // from its face
    Ref<GameObject> _container;
    std::shared_ptr<RagdollPreset> _ragdollPreset;
    Ref<Transform> _rootTransform;
    Ref<Animator> _animator;
    Ref<Rigidbody> _hips;
    std::vector<Ref<Rigidbody>> _rigidbodies;
    std::vector<Ref<Transform>> _bones; // in the order of the bodies, parents first

    bool _isKilled = false;
    CancellationSource _source;
    std::vector<BoneTransform> _animationBoneTransforms;
    std::vector<BoneTransform> _ragdollBoneTransforms;
    std::vector<Ref<Rigidbody>> _rigidbodiesInRadius;
};

} // namespace game
