/*
 * Moves virtual cameras after their targets and steers the rigs to the one enabled last. Cameras
 * and rigs list themselves in the director while enabled. In the cameras phase it tracks the
 * virtual cameras before it steers a rig, so that a shot is never a frame behind its camera.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"

namespace engine {

REGISTER_TYPES(CameraOffset, VirtualCamera, CameraRig);

/// Moves the rigs once everything they might follow has moved.
class CameraDirector : public System {
public:
    void Step(Phase phase) override
    {
        // The rigs stay where they are when no virtual camera is enabled; back() below needs a
        // list that is not empty.
        if (phase != Phase::Cameras || virtualCameras.empty())
            return;
        for (VirtualCamera* camera : virtualCameras)
            camera->Track(Time::DeltaTime());
        for (CameraRig* rig : rigs)
            rig->Steer(*virtualCameras.back());
    }

    // In order of enabling. When the last one is disabled, the rigs turn to the one now at the
    // end.
    std::vector<VirtualCamera*> virtualCameras;
    std::vector<CameraRig*> rigs;
};

namespace {

Shot Between(const Shot& from, const Shot& to, float t)
{
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.orthographicSize, to.orthographicSize, t)};
}

} // namespace

void CameraOffset::Describe(TypeBuilder<CameraOffset>& type)
{
    type.Field("_offset", &CameraOffset::_offset);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type)
{
    type.Field("_follow", &VirtualCamera::_follow)
        .Field("_followOffset", &VirtualCamera::_followOffset)
        .Field("_damping", &VirtualCamera::_damping)
        .Field("_orthographicSize", &VirtualCamera::_orthographicSize);
}

void VirtualCamera::Track(float deltaTime)
{
    if (!_follow)
        return;
    const Vector3 goal = _follow->Position() + _followOffset;
    if (_velocity && _damping > 0) {
        GetTransform()->SetPosition(SmoothDamp(GetTransform()->Position(), goal, *_velocity, _damping, deltaTime));
    } else {
        GetTransform()->SetPosition(goal);
        // Having a velocity marks the jump as done, so a damped camera glides from here on,
        // starting at rest.
        _velocity = kZero;
    }
}

Shot VirtualCamera::GetShot() const
{
    const Ref<CameraOffset> extension = GetComponent<CameraOffset>();
    const Vector3 offset = extension && extension->IsEnabled() ? extension->Offset() : kZero;
    const Quaternion rotation = GetTransform()->Rotation();
    return {GetTransform()->Position() + rotation * offset, rotation, _orthographicSize};
}

void VirtualCamera::OnEnable()
{
    _velocity.reset();
    GetSystem<CameraDirector>().virtualCameras.push_back(this);
}

void VirtualCamera::OnDisable()
{
    std::erase(GetSystem<CameraDirector>().virtualCameras, this);
}

void CameraRig::Describe(TypeBuilder<CameraRig>& type)
{
    type.Field("_blendTime", &CameraRig::_blendTime);
}

void CameraRig::OnEnable()
{
    // With no shot to blend from, the first Steer cuts straight to its camera.
    _shot.reset();
    _blendLeft = 0;
    GetSystem<CameraDirector>().rigs.push_back(this);
}

void CameraRig::OnDisable()
{
    std::erase(GetSystem<CameraDirector>().rigs, this);
}

void CameraRig::Steer(VirtualCamera& wanted)
{
    // A switch in the middle of a blend starts from the mixed shot last shown, so the picture does
    // not jump.
    if (std::exchange(_live, &wanted) != &wanted && _shot) {
        _blendStart = *_shot;
        _blendLeft = _blendTime;
    }
    _blendLeft = std::max(_blendLeft - Time::UnscaledDeltaTime(), 0.0f);
    // With a blend time of 1 and 0.25 left, the weight is SmoothStep at 0.75, about 0.84. A blend
    // time of 0 never gets to the division, as IsBlending() is then false.
    _shot = IsBlending() ? Between(_blendStart, wanted.GetShot(), SmoothStep(0, 1, 1 - _blendLeft / _blendTime))
                         : wanted.GetShot();

    GetTransform()->SetPositionAndRotation(_shot->position, _shot->rotation);
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->SetOrthographicSize(_shot->orthographicSize);
}

} // namespace engine
