#pragma once

#include "interface/pointer/InputData.h"
#include "interface/views/DataContainers.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Button;
class DeckUpgradesAvailableController;
class IData;
class UpgradeManager;

/// One card of the deck, with a badge while it can be upgraded. Without data it is hidden.
class DeckCardContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<DeckCardContainer>& type);
    Event<DeckCardContainer&> OnCardClickedEvent;

    void Initialize(Ref<IData> data) override;
    void PointerClick(const InputData& data) override;

private:
    Ref<GameObject> _heroView;
    Ref<DeckUpgradesAvailableController> _deckUpgradesAvailableController;
};

/// A deck card close up, with the button that buys its next level.
class DeckCardPopUpContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<DeckCardPopUpContainer>& type);
    void Construct(UpgradeManager& upgradeManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> OnUpgradeHandler();

    Ref<Button> _upgradeButton;
    Ref<ParticleSystem> _upgradeParticles;
    bool _upgrading = false;
    UpgradeManager* _upgradeManager = nullptr;
};

} // namespace game
