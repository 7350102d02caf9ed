#pragma once

#include "economy/gacha/GachaController.h"
#include "interface/elements/UiElement.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace game {

class Button;
class DatabaseManager;
class GachaContainer;
class HintsConfig;

/// Stops the battle and offers the drawn cards until the player has picked one.
class GachaScreen : public AbstractScreen, public IGachaScreen {
public:
    static void Describe(TypeBuilder<GachaScreen>& type);
    void Construct(UiManager& uiManager, DatabaseManager& databaseManager, GachaManager& gachaManager);

    void SetGachaController(Ref<GachaController> gachaController) override { _gachaController = gachaController; }
    using AbstractScreen::Initialize;
    void Initialize(GachaInfoList currentSelection) override;

    /// The screen is invisible while the skills overview lies over it.
    void SetAlpha(float alpha);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateHintText();
    /// Gives each card a slot, hides the slots that are left over, and ends when all cards have appeared.
    Async<> DealCards(GachaInfoList cards);
    Async<> OnApplySkillClickedHandler(Ref<GachaInfo> gachaInfo);

    std::vector<Ref<GachaContainer>> _skillCardContainer;

private:
    /// Card screens that overlap share one stop of time, whichever of them closes first.
    Ref<GachaScreen> OtherOpenScreen() const;
    Async<> OfferCards(GachaInfoList cards);
    std::size_t SavedHintIndex();
    Async<> OnSkillsButtonHandler();
    Async<> HideScreen();

    Ref<Button> _skillsButton;
    const Type* _skillsScreen = nullptr; // the overview's class; without one there is no button
    std::shared_ptr<HintsConfig> _hintsConfig;
    Ref<Text> _hintText;
    Ref<CanvasGroup> _canvasGroup;
    UiManager* _uiManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    GachaManager* _gachaManager = nullptr;
    Ref<GachaController> _gachaController;
    bool _isLoading = false; // a pick has been handed over
    float _oldTimeScale = 1;
};

/// The same with a look of its own, for the cards of a slain mimic.
class MimicGachaScreen : public GachaScreen {};

} // namespace game
