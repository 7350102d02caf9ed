#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
class VirtualCamera;
} // namespace engine

namespace game {

/// While enabled, zooms out on a screen narrower than the target, so that the field's whole width stays in view.
class ScaleAdjuster : public Component {
public:
    static void Describe(TypeBuilder<ScaleAdjuster>& type);

private:
    virtual float Size() const = 0;
    virtual void SetSize(float size) = 0;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { SetSize(_initialOrthographicSize); }
    void Fit();

    float _targetAspect = 0.5625f;
    float _initialOrthographicSize = 0;
    Vector2Int _fittedScreen;
};

class CameraScaleAdjuster : public ScaleAdjuster {
public:
    static void Describe(TypeBuilder<CameraScaleAdjuster>& type);

private:
    float Size() const override;
    void SetSize(float size) override;

    Ref<Camera> _camera;
};

class VirtualCameraScaleAdjuster : public ScaleAdjuster {
public:
    static void Describe(TypeBuilder<VirtualCameraScaleAdjuster>& type);

private:
    float Size() const override;
    void SetSize(float size) override;

    Ref<VirtualCamera> _virtualCamera;
};

/// Keeps a camera zoomed like another.
class OrthographicSizeAdjuster : public Component {
public:
    static void Describe(TypeBuilder<OrthographicSizeAdjuster>& type);

private:
    void LateUpdate() override;

    Ref<Camera> _parentCamera;
    Ref<Camera> _camera;
};

} // namespace game
