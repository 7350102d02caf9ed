/*
 * Moves a figure between two parallel skeletons, the animator's bones and a set of rigid bodies
 * paired with them by index. Hit copies the bones' pose to the bodies, pushes them and, if the
 * figure may recover, waits and calls StandUp, which blends the bones from the fallen pose into a
 * clip's first pose before the animator resumes. Hit and StandUp share one cancellation source and
 * restart it on entry, so the newest call ends an older wait or blend.
 */
#include "presentation/ragdolls/RagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/ragdolls/RagdollPreset.h"

namespace game {
namespace {

constexpr float kBlendTime = 0.5f; // seconds
constexpr float kGroundReach = 10;

} // namespace

REGISTER_TYPES(RagdollController);

void AnimatorNames::Describe(TypeBuilder<AnimatorNames>& type)
{
    type.Field("state", &AnimatorNames::state).Field("clip", &AnimatorNames::clip);
}

void RagdollController::Describe(TypeBuilder<RagdollController>& type)
{
    type.Field("isRecoverable", &RagdollController::_isRecoverable)
        .Field("groundLayerMask", &RagdollController::_groundLayerMask)
        .Field("timeOut", &RagdollController::_timeOut)
        .Field("forwardAnimatorNames", &RagdollController::_forwardAnimatorNames)
        .Field("backwardAnimatorNames", &RagdollController::_backwardAnimatorNames)
        .Field("container", &RagdollController::_container)
        .Field("ragdollPreset", &RagdollController::_ragdollPreset)
        .Field("rootTransform", &RagdollController::_rootTransform)
        .Field("animator", &RagdollController::_animator)
        .Field("hips", &RagdollController::_hips)
        .Field("rigidbodies", &RagdollController::_rigidbodies)
        .Field("bones", &RagdollController::_bones);
}

Async<> RagdollController::Hit(Vector3 position, Vector3 direction, float force, float radius)
{
    const CancellationToken overtaken = _source.Restart(EnabledToken());
    Fall();
    // Setting y to 1 adds lift and keeps the length above zero. The shorter the level part, the
    // steeper the push: (1, 0, 0) rises at 45 degrees, (4, 0, 0) at about 14.
    Push(position, Normalized(WithY(direction, 1)) * force, radius);
    OnHitted.Raise();
    if (!_isRecoverable || _isKilled)
        co_return;
    if (!co_await Delay(_timeOut, overtaken).SuppressCancellation())
        StandUp().Forget();
}

void RagdollController::Kill(Vector3 position, Vector3 direction, float force, float radius)
{
    // This is set before the call to Hit, which reads it to decide whether the figure will rise.
    _isKilled = true;
    Hit(position, direction, force, radius).Forget();
    OnKilled.Raise();
}

Async<> RagdollController::StandUp()
{
    const CancellationToken knockedDown = _source.Restart(EnabledToken());
    OnAbleChanged.Raise(false);
    _animator->GetGameObject()->SetActive(true);
    _container->SetActive(false);
    SetKinematic(true);

    const bool isFlipped = _hips->GetTransform()->Forward().y < 0;
    const AnimatorNames& names = isFlipped ? _backwardAnimatorNames : _forwardAnimatorNames;
    // The root has to move before the poses are recorded, because those are relative to the
    // parent, and the hips' local pose changes with the root.
    MoveRootUnderHips(isFlipped);
    RecordPoses(names.clip);
    // The animator component stays disabled during the blend, so that it does not overwrite the
    // bones. The first pass, at 0, replaces the sampled clip pose with the fallen one before a
    // frame goes by. After 0.25 seconds progress is 0.5, after 0.375 about 0.84.
    for (float elapsed = 0; elapsed < kBlendTime;) {
        BlendPoses(SmoothStep(0, 1, elapsed / kBlendTime));
        elapsed += Time::DeltaTime();
        if (co_await NextFrame(knockedDown).SuppressCancellation())
            co_return;
    }
    _animator->Play(names.state);
    _animator->SetEnabled(true);
}

void RagdollController::Awake()
{
    if (_rigidbodies.empty() || _rigidbodies.size() != _bones.size())
        throw Error("A ragdoll needs a body for each bone ({})", GetGameObject()->Path());
    SetKinematic(true);
    // Both lists get their full size here, as RecordPoses later overwrites them in place.
    for (const Ref<Transform> bone : _bones)
        _animationBoneTransforms.push_back(BoneTransform::Of(*bone));
    _ragdollBoneTransforms = _animationBoneTransforms;
}

void RagdollController::OnEnable()
{
    _isKilled = false;
    _container->SetActive(false);
    SetKinematic(true);
    _animator->GetGameObject()->SetActive(true);
    _animator->SetEnabled(true);
}

void RagdollController::SetKinematic(bool isKinematic)
{
    for (const Ref<Rigidbody> body : _rigidbodies)
        body->SetKinematic(isKinematic);
}

void RagdollController::Fall()
{
    OnAbleChanged.Raise(true);
    // A body that is already down stays where it has rolled to.
    if (!_container->IsActiveSelf()) {
        _container->SetActive(true); // first, for joints take the pose in which they wake as their rest
        // Parents come first in the list, so a child that has been placed is not carried off by a
        // later move of its parent.
        for (std::size_t i = 0; i < _bones.size(); ++i)
            _rigidbodies[i]->GetTransform()->SetPositionAndRotation(_bones[i]->Position(), _bones[i]->Rotation());
    }
    _animator->GetGameObject()->SetActive(false);
    _animator->SetEnabled(false);
    SetKinematic(false);
}

void RagdollController::Push(Vector3 position, Vector3 impulse, float radius)
{
    const auto sqrDistanceTo = [position](Ref<Rigidbody> body) {
        return SqrDistance(body->ClosestPointOnBounds(position), position);
    };
    _rigidbodiesInRadius.clear();
    std::ranges::copy_if(_rigidbodies, std::back_inserter(_rigidbodiesInRadius),
                         [&](Ref<Rigidbody> body) { return sqrDistanceTo(body) <= radius * radius; });
    // With no body in reach the nearest takes the whole push, so a radius of 0 still moves
    // something. Otherwise it is split evenly: two bodies at 0.5 and 0.9, within a radius of 1,
    // get half each.
    if (_rigidbodiesInRadius.empty())
        _rigidbodiesInRadius.push_back(std::ranges::min(_rigidbodies, {}, sqrDistanceTo));
    for (const Ref<Rigidbody> body : _rigidbodiesInRadius)
        body->AddImpulse(impulse / static_cast<float>(_rigidbodiesInRadius.size()));
}

void RagdollController::MoveRootUnderHips(bool isFlipped)
{
    Transform& hip = *_hips->GetTransform();
    const Vector3 position = hip.Position();
    const Quaternion rotation = hip.Rotation();
    const Vector3 headward = Normalized(Flat(hip.Up()));
    if (const auto ground = Physics::Raycast({position, kDown}, kGroundReach, _groundLayerMask))
        _rootTransform->SetPosition(ground->point);
    // From its face the figure rises looking where its head points, and from its back looking
    // toward its feet.
    _rootTransform->SetForward(isFlipped ? headward : -headward);
    hip.SetPositionAndRotation(position, rotation);
}

void RagdollController::RecordPoses(const std::string& clip)
{
    std::ranges::transform(_rigidbodies, _ragdollBoneTransforms.begin(),
                           [](Ref<Rigidbody> body) { return BoneTransform::Of(*body->GetTransform()); });
    const AnimationClip* rising = _animator->FindClip(clip);
    // Without the clip, the blend aims at the poses recorded last, which at first are those from
    // Awake.
    if (!rising)
        return;
    Transform& figure = *_animator->GetTransform();
    const Vector3 position = figure.Position();
    const Quaternion rotation = figure.Rotation();
    // Sampling poses the bones themselves and may shift the figure too, so its place is saved
    // before and restored after.
    _animator->Sample(*rising, 0);
    std::ranges::transform(_bones, _animationBoneTransforms.begin(),
                           [](Ref<Transform> bone) { return BoneTransform::Of(*bone); });
    figure.SetPositionAndRotation(position, rotation);
}

void RagdollController::BlendPoses(float progress)
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BoneTransform& from = _ragdollBoneTransforms[i];
        const BoneTransform& to = _animationBoneTransforms[i];
        _bones[i]->SetLocalPosition(Lerp(from.position, to.position, progress));
        _bones[i]->SetLocalRotation(Lerp(from.rotation, to.rotation, progress));
    }
}

} // namespace game
