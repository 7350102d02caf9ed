/*
 * Offers a moving point and a colour to the trails controller, with which it is registered only
 * while enabled. A coroutine picks a new sideways target at intervals, Update eases the offset
 * towards it, and Position adds that offset to the lead. Construct must run before the first
 * enable, as the data manager is used there unchecked.
 */
#include "motion/enemies/TrailProvider.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"
#include "engine/math/Random.h"
#include "frame/data/DataManager.h"
#include "presentation/trails/TrailsController.h"

namespace game {
namespace {

constexpr float kLeadTime = 0.25f;     // seconds of walking by which the point leads
constexpr float kDriftInterval = 0.2f; // seconds
constexpr float kDriftRate = 10.0f;

} // namespace

REGISTER_TYPES(TrailProvider);

void TrailProvider::Describe(TypeBuilder<TrailProvider>& type)
{
    type.Field("_attributable", &TrailProvider::_attributable)
        .Field("trailColorChanel", &TrailProvider::_trailColorChanel)
        .Field("randomOffset", &TrailProvider::_randomOffset);
}

Vector2 TrailProvider::Position() const
{
    const Transform& body = *GetTransform();
    const float speed = _speed ? _speed->Value() : 1.0f;
    // At a speed of 4 the point leads by 4 * 0.25 = 1; without a speed attribute, by 0.25.
    const Vector3 point = body.Position() + body.Forward() * speed * kLeadTime + body.Right() * _offset;
    return {point.x, point.z};
}

Color TrailProvider::GetColor() const
{
    return _trailColorChanel == ColorChannel::Color1 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

void TrailProvider::OnEnable()
{
    _speed = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
    // One call both asks for the present controller and subscribes to later ones, so its result
    // goes through the same handler.
    OnTrailsControllerReceiveHandler(_dataManager->GetData<TrailsController>(
        TrailsController::DataID, this, &TrailProvider::OnTrailsControllerReceiveHandler));
    Drift(EnabledToken()).Forget();
}

void TrailProvider::OnDisable()
{
    // Were the subscription kept, a later controller would register this provider while it is
    // disabled.
    _dataManager->UnsubscribeToDataUpdates<TrailsController>(TrailsController::DataID, this,
                                                             &TrailProvider::OnTrailsControllerReceiveHandler);
    // Null takes it off the current controller and adds it to none.
    OnTrailsControllerReceiveHandler(nullptr);
}

void TrailProvider::Update()
{
    // A frame of 0.02 s closes 0.02 * 10 = 0.2 of the gap, so the point glides instead of jumping
    // to each new target.
    _offset = Lerp(_offset, _targetOffset, Time::DeltaTime() * kDriftRate);
}

void TrailProvider::OnTrailsControllerReceiveHandler(Ref<TrailsController> controller)
{
    // Leaving the old controller first keeps this from being listed in two, or twice in one if the
    // same arrives again.
    if (_trailsController)
        _trailsController->Remove(this);
    _trailsController = controller;
    if (_trailsController)
        _trailsController->Add(this);
}

Async<> TrailProvider::Drift(CancellationToken token)
{
    // The loop has no exit of its own; it relies on the token given to the delay.
    while (true) {
        _targetOffset = Random::Range(-_randomOffset, _randomOffset);
        co_await Delay(kDriftInterval, token);
    }
}

} // namespace game
