#pragma once

#include "engine/Core.h"
#include "frame/assets/AssetContracts.h"

namespace game {

class AssetsManager;
class AttackData;
class IDamageReceiver;
class ImageInstance;

/// Raises a picture over a unit that takes a critical hit, or is killed outright.
class PopUpDamageHandler : public Component {
public:
    static void Describe(TypeBuilder<PopUpDamageHandler>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    using ImageContract = std::shared_ptr<AddressableInstantiateContract<ImageInstance>>;

    void OnEnable() override;
    void OnDisable() override { UnsubscribeNextFrame().Forget(); }
    Async<> UnsubscribeNextFrame();
    void HandleHit(Ref<AttackData> hit);
    Async<> Show(ImageContract contract, float maxRoll);
    void RiseAndFade(Ref<ImageInstance> instance) const;

    Ref<IDamageReceiver> _damageReceiver;
    Ref<Transform> _spawnPoint;
    ImageContract _critContract;
    ImageContract _instaKillContract;
    float _moveY = 8;          // in the picture's own units
    float _objectLifetime = 1; // seconds
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game
