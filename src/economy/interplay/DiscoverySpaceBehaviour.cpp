/*
 * Moves items from a unit's provider to a space's receiver as flying objects. Interplay starts
 * Deliver and does not wait for it; Deliver goes through the stacks the receiver accepts,
 * DeliverStack splits each into batches, and Launch sends every batch on its own flight. A batch
 * leaves the provider before its object is loaded and reaches the receiver only when the flight
 * ends. All deliveries share _isActive, which Break clears.
 */
#include "economy/interplay/DiscoverySpaceBehaviour.h"

#include "attributes/values/ContractAttributes.h"
#include "battle/units/Unit.h"
#include "combat/effects/GameplayAttributes.h"
#include "economy/interplay/DiscoverySpace.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/items/ItemsProvider.h"
#include "economy/items/ItemsReceiver.h"
#include "frame/assets/AssetsManager.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.1f;

} // namespace

REGISTER_TYPES(DiscoverySpaceBehaviour);

void DiscoverySpaceBehaviour::Describe(TypeBuilder<DiscoverySpaceBehaviour>& type)
{
    type.Field("_unit", &DiscoverySpaceBehaviour::_unit)
        .Field("_initPoint", &DiscoverySpaceBehaviour::_initPoint)
        .Field("_itemsProvider", &DiscoverySpaceBehaviour::_itemsProvider)
        .Field("_moveCount", &DiscoverySpaceBehaviour::_moveCount)
        .Field("_moveTime", &DiscoverySpaceBehaviour::_moveTime)
        .Field("_moveDelay", &DiscoverySpaceBehaviour::_moveDelay)
        .Field("_animationCurve", &DiscoverySpaceBehaviour::_animationCurve);
}

void DiscoverySpaceBehaviour::Construct(ItemsManager& itemsManager, AssetsManager& assetsManager)
{
    _itemsManager = &itemsManager;
    _assetsManager = &assetsManager;
}

void DiscoverySpaceBehaviour::Interplay(Ref<IInterplayObject> interplayObject)
{
    const Ref<DiscoverySpace> space = Cast<DiscoverySpace>(interplayObject);
    if (!space)
        return;
    _isActive = true;
    if (space->IsAvailable() && !space->IsActive())
        Deliver(space).Forget();
}

bool DiscoverySpaceBehaviour::IsWalking() const
{
    // Where the movement handlers write it; a carrier without one never walks.
    return Length(_unit->GetValueOr<VariablesTag, MoveDirectionAttribute>()) > 0;
}

Async<> DiscoverySpaceBehaviour::Deliver(Ref<DiscoverySpace> space)
{
    // The wait also ends when the unit leaves, so the flag has to be tested again before anything
    // is taken.
    if (IsWalking())
        co_await WaitWhile([this] { return _isActive && IsWalking(); });
    if (!_isActive)
        co_return;

    for (const std::shared_ptr<Item>& stack :
         space->GetItemsReceiver()->GetReceivedItems(_itemsProvider->GetProvidedItems())) {
        const Ref<ItemData> data = _itemsManager->GetItemData(stack->Id());
        const auto look = data ? data->GetValueOr<StaticsTag, ObjectificationAttribute>() : nullptr;
        // An item without data or without a look cannot be shown in flight and stays with the
        // provider.
        if (look && stack->Amount() > 0)
            co_await DeliverStack({space, look, stack->Id(), stack->Amount()});
    }
}

Async<> DiscoverySpaceBehaviour::DeliverStack(Batch stack)
{
    Batch batch = stack;
    // Rounds up, so a stack takes at most _moveCount batches: 10 items with a count of 4 make 3 to
    // a batch, flown as 3, 3, 3 and 1. A count below one is taken as one. The caller passes only
    // positive amounts, which keeps the batch size at one or more and the division below valid.
    batch.amount = (stack.amount - 1) / std::max(_moveCount, 1) + 1;
    for (int left = stack.amount / batch.amount; left > 0; --left) {
        // Tested anew for each batch, since the unit may leave, the space may become active or the
        // provider may run short during the waits. TryProvide stands last because it takes the
        // items.
        if (!_isActive || stack.space->IsActive() || !_itemsProvider->TryProvide(batch.itemId, batch.amount))
            break;
        co_await Launch(batch);
        co_await Delay(_moveDelay);
    }

    batch.amount = stack.amount % batch.amount;
    if (_isActive && batch.amount > 0 && _itemsProvider->TryProvide(batch.itemId, batch.amount))
        co_await Launch(batch);
}

Async<> DiscoverySpaceBehaviour::Launch(Batch batch)
{
    // Waits for the object to load but not for its flight, so several batches can be in the air at
    // once.
    MoveItemObject(co_await _assetsManager->GetAsset<GameObject>(batch.look), batch).Forget();
}

Async<> DiscoverySpaceBehaviour::MoveItemObject(Ref<GameObject> item, Batch batch)
{
    const Vector3 start = _initPoint->Position();
    const Vector3 finish = batch.space->CollectionPoint()->Position();
    Vector3 position = start;
    // A flight time of zero skips the loop, which also avoids dividing by it. If the object is
    // destroyed on the way, the loop ends and the items are still received below.
    for (float time = 0; item && time < _moveTime && Distance(position, finish) > kArrivalDistance;) {
        position = Lerp(start, finish, time / _moveTime);
        position.y *= _animationCurve.Evaluate(time / _moveTime);
        item->GetTransform()->SetPosition(position);
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    batch.space->GetItemsReceiver()->Receive(batch.itemId, batch.amount);
    Destroy(item);
}

} // namespace game
