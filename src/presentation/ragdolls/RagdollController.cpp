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
    type.Field("isRecoverable", &RagdollController::isRecoverable)
        .Field("groundLayerMask", &RagdollController::groundLayerMask)
        .Field("timeOut", &RagdollController::timeOut)
        .Field("forwardAnimatorNames", &RagdollController::forwardAnimatorNames)
        .Field("backwardAnimatorNames", &RagdollController::backwardAnimatorNames)
        .Field("container", &RagdollController::container)
        .Field("ragdollPreset", &RagdollController::ragdollPreset)
        .Field("rootTransform", &RagdollController::rootTransform)
        .Field("animator", &RagdollController::animator)
        .Field("hips", &RagdollController::hips)
        .Field("rigidbodies", &RagdollController::rigidbodies)
        .Field("bones", &RagdollController::bones);
}

Async<> RagdollController::Hit(Vector3 position, Vector3 direction, float force, float radius)
{
    const CancellationToken overtaken = _source.Restart(EnabledToken());
    Fall();
    Push(position, Normalized(WithY(direction, 1)) * force, radius);
    OnHitted.Raise();
    if (!isRecoverable || _isKilled)
        co_return;
    if (!co_await Delay(timeOut, overtaken).SuppressCancellation())
        StandUp().Forget();
}

void RagdollController::Kill(Vector3 position, Vector3 direction, float force, float radius)
{
    _isKilled = true;
    Hit(position, direction, force, radius).Forget();
    OnKilled.Raise();
}

Async<> RagdollController::StandUp()
{
    const CancellationToken knockedDown = _source.Restart(EnabledToken());
    OnAbleChanged.Raise(false);
    animator->GetGameObject()->SetActive(true);
    container->SetActive(false);
    SetKinematic(true);

    const bool isFlipped = hips->GetTransform()->Forward().y < 0;
    const AnimatorNames& names = isFlipped ? backwardAnimatorNames : forwardAnimatorNames;
    MoveRootUnderHips(isFlipped);
    RecordPoses(names.clip);
    for (float elapsed = 0; elapsed < kBlendTime;) {
        BlendPoses(SmoothStep(0, 1, elapsed / kBlendTime));
        elapsed += Time::DeltaTime();
        if (co_await NextFrame(knockedDown).SuppressCancellation())
            co_return;
    }
    animator->Play(names.state);
    animator->SetEnabled(true);
}

void RagdollController::Awake()
{
    if (rigidbodies.empty() || rigidbodies.size() != bones.size())
        throw Error("A ragdoll needs a body for each bone ({})", GetGameObject()->Path());
    SetKinematic(true);
    for (const Ref<Transform> bone : bones)
        _animationBoneTransforms.push_back(BoneTransform::Of(*bone));
    _ragdollBoneTransforms = _animationBoneTransforms;
}

void RagdollController::OnEnable()
{
    _isKilled = false;
    container->SetActive(false);
    SetKinematic(true);
    animator->GetGameObject()->SetActive(true);
    animator->SetEnabled(true);
}

void RagdollController::SetKinematic(bool isKinematic)
{
    for (const Ref<Rigidbody> body : rigidbodies)
        body->SetKinematic(isKinematic);
}

void RagdollController::Fall()
{
    OnAbleChanged.Raise(true);
    // A body that is already down stays where it has rolled to.
    if (!container->IsActiveSelf()) {
        container->SetActive(true); // first, for joints take the pose in which they wake as their rest
        for (std::size_t i = 0; i < bones.size(); ++i)
            rigidbodies[i]->GetTransform()->SetPositionAndRotation(bones[i]->Position(), bones[i]->Rotation());
    }
    animator->GetGameObject()->SetActive(false);
    animator->SetEnabled(false);
    SetKinematic(false);
}

void RagdollController::Push(Vector3 position, Vector3 impulse, float radius)
{
    const auto sqrDistanceTo = [position](Ref<Rigidbody> body) {
        return SqrDistance(body->ClosestPointOnBounds(position), position);
    };
    _rigidbodiesInRadius.clear();
    std::ranges::copy_if(rigidbodies, std::back_inserter(_rigidbodiesInRadius),
                         [&](Ref<Rigidbody> body) { return sqrDistanceTo(body) <= radius * radius; });
    if (_rigidbodiesInRadius.empty())
        _rigidbodiesInRadius.push_back(std::ranges::min(rigidbodies, {}, sqrDistanceTo));
    for (const Ref<Rigidbody> body : _rigidbodiesInRadius)
        body->AddImpulse(impulse / static_cast<float>(_rigidbodiesInRadius.size()));
}

void RagdollController::MoveRootUnderHips(bool isFlipped)
{
    Transform& hip = *hips->GetTransform();
    const Vector3 position = hip.Position();
    const Quaternion rotation = hip.Rotation();
    const Vector3 headward = Normalized(Flat(hip.Up()));
    if (const auto ground = Physics::Raycast({position, kDown}, kGroundReach, groundLayerMask))
        rootTransform->SetPosition(ground->point);
    rootTransform->SetForward(isFlipped ? headward : -headward);
    hip.SetPositionAndRotation(position, rotation);
}

void RagdollController::RecordPoses(const std::string& clip)
{
    std::ranges::transform(rigidbodies, _ragdollBoneTransforms.begin(),
                           [](Ref<Rigidbody> body) { return BoneTransform::Of(*body->GetTransform()); });
    const AnimationClip* rising = animator->FindClip(clip);
    if (!rising)
        return;
    Transform& figure = *animator->GetTransform();
    const Vector3 position = figure.Position();
    const Quaternion rotation = figure.Rotation();
    animator->Sample(*rising, 0);
    std::ranges::transform(bones, _animationBoneTransforms.begin(),
                           [](Ref<Transform> bone) { return BoneTransform::Of(*bone); });
    figure.SetPositionAndRotation(position, rotation);
}

void RagdollController::BlendPoses(float progress)
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneTransform& from = _ragdollBoneTransforms[i];
        const BoneTransform& to = _animationBoneTransforms[i];
        bones[i]->SetLocalPosition(Lerp(from.position, to.position, progress));
        bones[i]->SetLocalRotation(Lerp(from.rotation, to.rotation, progress));
    }
}

} // namespace game
