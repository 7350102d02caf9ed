#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"
#include "frame/assets/AssetContracts.h"

namespace game {

class AssetsManager;
class TextInstance;

/// Shows texts that rise from a unit and fade: the damage that the character takes, short call-outs.
class PopUpTextController : public Component {
public:
    static void Describe(TypeBuilder<PopUpTextController>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    void ShowText(std::string text, Color color = Color::White()) { Spawn(std::move(text), color).Forget(); }

private:
    Async<> Spawn(std::string text, Color color);
    void RiseAndFade(Ref<TextInstance> instance) const;
    static void PutAway(TextInstance& instance);

    std::shared_ptr<AddressableInstantiateContract<TextInstance>> _contract;
    Ref<Transform> _spawnPoint;
    float _moveY = 5;
    float _objectLifetime = 5; // seconds
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game
