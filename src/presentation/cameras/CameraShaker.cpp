/*
 * Shakes a virtual camera by giving its offset component random offsets around a remembered
 * resting one. Enabling records that rest and makes this shaker the one Instance returns. Shake
 * starts the coroutine, which ends through StopShake, as disabling does.
 */
#include "presentation/cameras/CameraShaker.h"

#include "engine/core/Application.h"
#include "engine/render/VirtualCamera.h"

namespace game {
namespace {

struct CurrentShaker : System {
    Ref<CameraShaker> shaker;
};

} // namespace

REGISTER_TYPES(CameraShaker);

void CameraShaker::Describe(TypeBuilder<CameraShaker>& type)
{
    type.Field("_shakeDuration", &CameraShaker::_shakeDuration)
        .Field("_shakeMagnitude", &CameraShaker::_shakeMagnitude)
        .Field("_shakeSpeed", &CameraShaker::_shakeSpeed);
}

Ref<CameraShaker> CameraShaker::Instance()
{
    return GetSystem<CurrentShaker>().shaker;
}

void CameraShaker::Shake()
{
    if (!_isShaking && _cameraOffset && IsActiveAndEnabled())
        Rattle().Forget();
}

void CameraShaker::StopShake()
{
    // Cancelling comes first, so that the waiting coroutine does not move the camera again after
    // the rest offset is restored.
    _cancellationTokenSource.Cancel();
    if (_cameraOffset)
        _cameraOffset->SetOffset(_defaultOffset);
    _isShaking = false;
}

void CameraShaker::OnEnable()
{
    GetSystem<CurrentShaker>().shaker = this;
    _cameraOffset = GetComponent<CameraOffset>();
    if (_cameraOffset)
        _defaultOffset = _cameraOffset->Offset();
}

Async<> CameraShaker::Rattle()
{
    const CancellationToken token = _cancellationTokenSource.Restart();
    const auto jolt = [this] { return (Random::Value() * 2 - 1) * _shakeMagnitude; };
    _isShaking = true;
    float elapsed = 0;
    while (elapsed < _shakeDuration) {
        // Each jolt is added to the rest offset, not to the last one, so the camera cannot drift.
        // A random 0.75 with magnitude 0.2 gives 0.1.
        _cameraOffset->SetOffset(_defaultOffset + Vector3{jolt(), jolt(), 0});
        elapsed += Time::DeltaTime();
        co_await Delay(_shakeSpeed, token);
    }
    StopShake();
}

} // namespace game
