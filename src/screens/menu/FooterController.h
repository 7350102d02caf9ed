#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace game {

class Button;
class LevelsManager;

enum class FooterState { Left, Middle, Right };

/// The menu's tabs: the deck, home and the upgrades. The deck stays locked for the first levels.
class FooterController : public Component {
public:
    static void Describe(TypeBuilder<FooterController>& type);
    void Construct(LevelsManager& levelsManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LeftOnButtonClickHandler(Button&);
    void MiddleOnButtonClickHandler(Button&) { Open(FooterState::Middle); }
    void RightOnButtonClickHandler(Button&) { Open(FooterState::Right); }
    bool IsDeckOpen() const;
    void Open(FooterState tab);
    Async<> PlayLockHint();

    Ref<GameObject> _deckPanel;
    Ref<GameObject> _homePanel;
    Ref<GameObject> _upgradePanel;
    Ref<Button> _buttonLeft;
    Ref<Button> _buttonMiddle;
    Ref<Button> _buttonRight;
    Ref<Transform> _lockHint;
    int _deckUnlockLevel = 4;                       // the last total level without the deck
    FooterState _footerState = FooterState::Middle; // the tab opened last
    Tween _scaleTween;
    CancellationSource _scaleToken;
    LevelsManager* _levelsManager = nullptr;
};

} // namespace game
