#pragma once

#include "economy/interplay/InterplayController.h"
#include "engine/math/Curve.h"

namespace game {

class AssetsManager;
class DiscoverySpace;
class IAssetsContract;
class IItemsProvider;
class ItemsManager;
class Unit;

/// Once the unit stands still in a discovery space, throws it what it accepts, batch by batch.
class DiscoverySpaceBehaviour : public InterplayBehaviour {
public:
    static void Describe(TypeBuilder<DiscoverySpaceBehaviour>& type);
    void Construct(ItemsManager& itemsManager, AssetsManager& assetsManager);

    void Interplay(Ref<IInterplayObject> interplayObject) override;
    /// Stops every delivery before its next batch; those in the air still arrive.
    void Break(Ref<IInterplayObject>) override { _isActive = false; }

private:
    struct Batch {
        Ref<DiscoverySpace> space;
        std::shared_ptr<IAssetsContract> look;
        std::string itemId;
        int amount = 0;
    };

    bool IsWalking() const;
    Async<> Deliver(Ref<DiscoverySpace> space);
    Async<> DeliverStack(Batch stack);
    Async<> Launch(Batch batch);
    Async<> MoveItemObject(Ref<GameObject> item, Batch batch);

    Ref<Unit> _unit;
    Ref<Transform> _initPoint;
    Ref<IItemsProvider> _itemsProvider;
    int _moveCount = 0;    // batches to a stack
    float _moveTime = 0;   // seconds of one flight
    float _moveDelay = 0;  // seconds between batches
    Curve _animationCurve; // multiplies the height along a flight
    ItemsManager* _itemsManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
    bool _isActive = false;
};

} // namespace game
