#pragma once

#include "engine/Core.h"

namespace engine {
class CameraOffset;
}

namespace game {

/// Rattles the virtual camera on its object.
class CameraShaker : public Component {
public:
    static void Describe(TypeBuilder<CameraShaker>& type);

    /// The shaker that was enabled last; null if there is none.
    static Ref<CameraShaker> Instance();

    /// Does nothing during a shake.
    void Shake();
    void StopShake();

private:
    void OnEnable() override;
    void OnDisable() override { StopShake(); }
    Async<> Rattle();

    float _shakeDuration = 0.1f; // counts one frame's time for each offset
    float _shakeMagnitude = 0.2f;
    float _shakeSpeed = 0.035f; // seconds between two offsets
    Ref<CameraOffset> _cameraOffset;
    Vector3 _defaultOffset;
    CancellationSource _cancellationTokenSource;
    bool _isShaking = false;
};

} // namespace game
