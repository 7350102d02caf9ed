#pragma once

#include "interface/elements/UiElement.h"

namespace game {

class AbstractDataView;
class Button;
class ComplexReward;
class FadeInEffect;
class FinalScreenAnimations;
class ItemReward;
class ItemsManager;
class LoadingManager;

/// Base of the screens that end a battle: they reveal what it paid and lead back to the menu.
class ResultScreen : public UiElement {
public:
    static void Describe(TypeBuilder<ResultScreen>& type);
    void Construct(LoadingManager& loadingManager, ItemsManager& itemsManager);

protected:
    void ShowReward(const ItemReward& reward, bool withName);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ResetInitialState();
    Async<> Reveal();
    Async<> OnRestartClickHandler();

    Ref<Transform> _mainPanel;
    Ref<Button> _restartButton;
    std::vector<Ref<AbstractDataView>> _coinsReward;
    Ref<FadeInEffect> _screenFadeInEffect;
    Ref<FinalScreenAnimations> _screenAnimations;
    bool _isLoading = false;
    LoadingManager* _loadingManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
};

/// Shows the last item of a won level's reward.
class WinScreen : public ResultScreen {
public:
    void SetReward(const ComplexReward& levelReward);
};

/// Shows the consolation for a lost battle.
class LoseScreen : public ResultScreen {
public:
    void SetReward(const ItemReward& levelReward) { ShowReward(levelReward, true); }
};

} // namespace game
