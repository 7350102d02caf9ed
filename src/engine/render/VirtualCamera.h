#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a camera stands and how much it sees.
struct Shot {
    Vector3 position;
    Quaternion rotation;
    float orthographicSize = 0;
};

/// Shifts the shot of the virtual camera on its object, along that camera's own axes.
class CameraOffset : public Component {
public:
    static void Describe(TypeBuilder<CameraOffset>& type);

    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }

private:
    Vector3 _offset;
};

/// A point of view that the camera rig takes when it is enabled. It draws nothing itself.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = target; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Moves the object after its target; the first move after it is enabled is a jump.
    void Track(float deltaTime);
    Shot GetShot() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> _follow;
    Vector3 _followOffset; // in world space
    float _damping = 0;    // roughly the seconds it lags behind
    float _orthographicSize = 5;
    std::optional<Vector3> _velocity;
};

/// Steers the camera on its object, blending to the virtual camera that was enabled last.
class CameraRig : public Component {
public:
    static void Describe(TypeBuilder<CameraRig>& type);

    Ref<VirtualCamera> LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendLeft > 0; }

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;
    void Steer(VirtualCamera& wanted);

    float _blendTime = 1; // real seconds: a frozen game still changes its view
    Ref<VirtualCamera> _live;
    std::optional<Shot> _shot;
    Shot _blendStart;
    float _blendLeft = 0;
};

} // namespace engine
