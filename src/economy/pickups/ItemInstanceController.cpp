/*
 * Waits for a receiver to appear in the drop's ItemsReceiverAttribute, then hands over the reward.
 * Without _isFollow this happens inside the change handler; with it, the handler only stores a
 * target and Update moves the drop there first. Both paths end in ReceiveReward, which releases
 * the drop, and OnDisable resets the state for its next use.
 */
#include "economy/pickups/ItemInstanceController.h"

#include "attributes/values/ReferenceAttributes.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemsReceiver.h"
#include "economy/offers/OffersManager.h"
#include "economy/pickups/ItemInstance.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "engine/Core.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.1f;

} // namespace

REGISTER_TYPES(ItemInstanceController);

void ItemInstanceController::Describe(TypeBuilder<ItemInstanceController>& type)
{
    type.Field("_itemInstance", &ItemInstanceController::_itemInstance)
        .Field("_transform", &ItemInstanceController::_transform)
        .Field("_rigidbody", &ItemInstanceController::_rigidbody)
        .Field("_isFollow", &ItemInstanceController::_isFollow)
        .Field("_followAcceleration", &ItemInstanceController::_followAcceleration);
}

void ItemInstanceController::Awake()
{
    // Cached once; the handlers below use it unchecked, so the drop must carry this attribute.
    _itemReceiverAttribute = _itemInstance->GetAttribute<VariablesTag, ItemsReceiverAttribute>();
}

void ItemInstanceController::OnEnable()
{
    // Subscribed first: a claim right now disables the drop again.
    _itemReceiverAttribute->OnValueChanged.Subscribe(this, &ItemInstanceController::HandleReceiverAttributeChanges);
    // A receiver set before the drop was enabled raises no change now, so the current value is
    // handled by hand.
    HandleReceiverAttributeChanges(_itemReceiverAttribute->Value());
}

void ItemInstanceController::Update()
{
    // A following drop stays put until a receiver has supplied a receive point.
    if (!_isFollow || _isClaimed || !_receivePoint)
        return;

    SetFlying(true);
    // The factor starts at 1 and grows linearly: with _followAcceleration at 2 it is 2 after half
    // a second and 3 after one second, so the drop then moves at three times its
    // MovementSpeedAttribute.
    _acceleration += Time::DeltaTime() * _followAcceleration;
    const float speed = _itemInstance->GetValueOr<CharacteristicsTag, MovementSpeedAttribute>() * _acceleration;
    // Read every frame, so the drop keeps chasing a receiver that moves.
    const Vector3 goal = _receivePoint->Position();
    _transform->SetPosition(MoveTowards(_transform->Position(), goal, speed * Time::DeltaTime()));
    if (Distance(GetTransform()->Position(), goal) <= kArrivalDistance)
        ReceiveReward();
}

void ItemInstanceController::OnDisable()
{
    // The drop is pooled, so a leftover target, claim or speed factor would carry over into its
    // next use.
    _receivePoint = nullptr;
    _isClaimed = false;
    _acceleration = 1;
    SetFlying(false);
    _itemReceiverAttribute->OnValueChanged.Unsubscribe(this, &ItemInstanceController::HandleReceiverAttributeChanges);
}

void ItemInstanceController::HandleReceiverAttributeChanges(Ref<IItemsReceiver> receiver)
{
    // The receive point comes from the receiver's own attributes. A receiver that is not
    // attributable leaves it unchanged.
    if (const Ref<IAttributable> bag = Cast<IAttributable>(receiver))
        _receivePoint = bag->GetValueOr<ParametersTag, TransformAttribute>();
    if (receiver && !_isFollow)
        ReceiveReward();
}

void ItemInstanceController::ReceiveReward()
{
    // Set before anything is granted, so a repeated or nested call cannot pay out twice.
    if (std::exchange(_isClaimed, true))
        return;
    const std::shared_ptr<IReward> reward = _itemInstance->GetValueOr<VariablesTag, RewardAttribute>();
    // Items go to the receiver that claimed the drop; other rewards go through OffersManager,
    // which announces the outcome. A drop without a reward is just released.
    if (const auto item = Cast<ItemReward>(reward))
        _itemReceiverAttribute->Value()->Receive(item->ItemId(), item->Amount());
    else if (reward)
        _offersManager->TryReceive(reward).Forget();
    _itemInstance->Release();
}

// In flight the body is kinematic and ignores collisions, so physics does not disturb the
// positions that Update sets. A drop without a rigidbody needs no switching.
void ItemInstanceController::SetFlying(bool isFlying)
{
    if (!_rigidbody)
        return;
    _rigidbody->SetKinematic(isFlying);
    _rigidbody->SetDetectCollisions(!isFlying);
}

} // namespace game
