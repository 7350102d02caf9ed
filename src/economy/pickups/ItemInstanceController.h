#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class IItemsReceiver;
class ItemInstance;
class ItemsReceiverAttribute;
class OffersManager;

/// Hands a drop's reward to the receiver that claimed it, at once or after flying to it ever faster.
class ItemInstanceController : public Component {
public:
    static void Describe(TypeBuilder<ItemInstanceController>& type);
    void Construct(OffersManager& offersManager) { _offersManager = &offersManager; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void HandleReceiverAttributeChanges(Ref<IItemsReceiver> receiver);
    void ReceiveReward();
    void SetFlying(bool isFlying);

    Ref<ItemInstance> _itemInstance;
    Ref<Transform> _transform;
    Ref<Rigidbody> _rigidbody;
    bool _isFollow = false;
    float _followAcceleration = 2; // growth of the speed factor per second
    OffersManager* _offersManager = nullptr;
    Ref<ItemsReceiverAttribute> _itemReceiverAttribute;
    Ref<Transform> _receivePoint;
    float _acceleration = 1;
    bool _isClaimed = false;
};

} // namespace game
