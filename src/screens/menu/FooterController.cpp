/*
 * Switches the menu between its three tabs and guards the deck until enough levels are reached.
 * Clicks end in Open, which sets all panels and buttons together, so one panel at most is active
 * afterwards. The left button first asks IsDeckOpen and, when refused, plays a hint that grows,
 * waits and shrinks. That hint runs across frames, so OnDisable has to stop both its wait and its
 * tween.
 */
#include "screens/menu/FooterController.h"

#include "battle/levels/LevelsManager.h"
#include "engine/tween/TransformTweens.h"
#include "interface/buttons/Button.h"

namespace game {
namespace {

constexpr float kHintGrowTime = 0.25f;
constexpr float kHintHoldTime = 2;
constexpr float kHintShrinkTime = 0.1f;

} // namespace

REGISTER_TYPES(FooterController);

void FooterController::Describe(TypeBuilder<FooterController>& type)
{
    type.Field("_deckPanel", &FooterController::_deckPanel)
        .Field("_homePanel", &FooterController::_homePanel)
        .Field("_upgradePanel", &FooterController::_upgradePanel)
        .Field("_buttonLeft", &FooterController::_buttonLeft)
        .Field("_buttonMiddle", &FooterController::_buttonMiddle)
        .Field("_buttonRight", &FooterController::_buttonRight)
        .Field("_lockHint", &FooterController::_lockHint)
        .Field("_deckUnlockLevel", &FooterController::_deckUnlockLevel);
}

void FooterController::Construct(LevelsManager& levelsManager)
{
    _levelsManager = &levelsManager;
}

void FooterController::OnEnable()
{
    // The home panel wins over the others, and opens when none is open.
    const bool isHome = _homePanel->IsActiveSelf();
    if (!isHome && _upgradePanel->IsActiveSelf())
        Open(FooterState::Right);
    else if (!isHome && _deckPanel->IsActiveSelf())
        LeftOnButtonClickHandler(*_buttonLeft);
    else
        Open(FooterState::Middle);

    _buttonLeft->OnButtonClick.Subscribe(this, &FooterController::LeftOnButtonClickHandler);
    _buttonMiddle->OnButtonClick.Subscribe(this, &FooterController::MiddleOnButtonClickHandler);
    _buttonRight->OnButtonClick.Subscribe(this, &FooterController::RightOnButtonClickHandler);
}

void FooterController::OnDisable()
{
    _buttonLeft->OnButtonClick.Unsubscribe(this, &FooterController::LeftOnButtonClickHandler);
    _buttonMiddle->OnButtonClick.Unsubscribe(this, &FooterController::MiddleOnButtonClickHandler);
    _buttonRight->OnButtonClick.Unsubscribe(this, &FooterController::RightOnButtonClickHandler);

    // Cancelled along with the tween: a hint still in its hold would otherwise go on to start the
    // shrinking after the menu is gone.
    _scaleToken.Cancel();
    _scaleTween.Kill();
    // A killed tween leaves the hint at whatever size it had, so it is hidden by hand.
    if (_lockHint)
        _lockHint->SetLocalScale(kZero);
}

void FooterController::LeftOnButtonClickHandler(Button&)
{
    if (IsDeckOpen())
        Open(FooterState::Left);
    else if (_lockHint)
        PlayLockHint().Forget();
}

bool FooterController::IsDeckOpen() const
{
    // Strictly greater: with the default of 4, the deck is locked at level 4 and opens at 5.
    return _levelsManager->LastTotalLevel() > _deckUnlockLevel;
}

void FooterController::Open(FooterState tab)
{
    _footerState = tab;
    // The chosen tab is Pressed whatever isOpen says; the lock shows only on a tab that is not
    // chosen. Opening the right tab with the deck locked gives Lock, Unpressed, Pressed from left
    // to right.
    const auto apply = [tab](FooterState own, GameObject& panel, Button& button, bool isOpen = true) {
        panel.SetActive(own == tab);
        button.SetState(own == tab ? ButtonState::Pressed : isOpen ? ButtonState::Unpressed : ButtonState::Lock);
    };
    apply(FooterState::Left, *_deckPanel, *_buttonLeft, IsDeckOpen());
    apply(FooterState::Middle, *_homePanel, *_buttonMiddle);
    apply(FooterState::Right, *_upgradePanel, *_buttonRight);
}

Async<> FooterController::PlayLockHint()
{
    const CancellationToken token = _scaleToken.Restart();
    // Two tweens on the same scale would fight, so the old one goes before the new one starts from
    // the present size.
    _scaleTween.Kill();
    _scaleTween = TweenScale(_lockHint, 1, kHintGrowTime);
    // The growing is not awaited, so the hold includes it: of the 2 seconds about 1.75 are at full
    // size, and the hint is gone after 2.1.
    co_await Delay(kHintHoldTime, token);
    _scaleTween = TweenScale(_lockHint, 0, kHintShrinkTime);
}

} // namespace game
