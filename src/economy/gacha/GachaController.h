#pragma once

#include "battle/events/GameEvents.h"
#include "economy/gacha/GachaInfo.h"
#include "engine/async/Async.h"
#include "engine/scene/Component.h"

namespace game {

class EventsManager;
class GachaData;
class GachaManager;
class GameplayManager;
class InventoriesManager;
class UiManager;
class UnitsController;
class GachaController;

/// A screen that offers drawn cards and hands the pick to the controller's `ReceiveChosenData`.
class IGachaScreen : public virtual Object {
public:
    virtual void SetGachaController(Ref<GachaController> gachaController) = 0;
    virtual void Initialize(GachaInfoList currentSelection) = 0;
};

/// Answers a request for a card draw with a card screen, and applies the card that the player picks.
class GachaController : public Component {
public:
    static void Describe(TypeBuilder<GachaController>& type);
    void Construct(UiManager& uiManager, GachaManager& gachaManager, EventsManager& eventsManager,
                   InventoriesManager& inventoriesManager, GameplayManager& gameplayManager);

    /// Draws cards, of one rarity if one is given, and shows them. With nothing to offer the battle just goes on.
    Async<> GetGacha(int amount, std::shared_ptr<RarityCategory> rarityCategory, bool isTutorial);

    /// Records the pick and starts applying it.
    void ReceiveChosenData(Ref<GachaInfo> gachaInfo);
    /// A card screen has closed. The HUD returns with the last one.
    Async<> EndChoice();

    /// Applies a card without a draw, available or not.
    void ForceGacha(std::string_view gachaId);
    /// The same, but only if the card is available in this battle's pool.
    bool TryForceGacha(std::string_view gachaId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelUpHandler(const LevelUpEvent& levelUp) { _playerLevel = levelUp.playerLevel; }
    Async<> OnGachaOpenRequestHandler(OpenGachaRequestEvent request);

    Async<> Offer(GachaInfoList selection, const Type* screenClass);
    const Type* ScreenFor(Ref<RarityCategory> rarity, bool isTutorial) const;
    Async<> RestoreHud();
    Async<> Apply(Ref<GachaData> card);
    void GrantPassive(const GachaData& card);
    void ShowUpgradeEffect(const GachaData& card);

    Ref<UnitsController> _unitsController;
    // The classes of the screens, which the scene names.
    const Type* _gachaScreen = nullptr;
    const Type* _mimicGachaScreen = nullptr;
    const Type* _tutorialGachaScreen = nullptr;
    const Type* _gameplayScreen = nullptr;
    UiManager* _uiManager = nullptr;
    GachaManager* _gachaManager = nullptr;
    EventsManager* _eventsManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    GameplayManager* _gameplayManager = nullptr;
    int _playerLevel = 0;
    int _openChoices = 0; // several level-ups in one frame stack their screens
};

} // namespace game
