/*
 * Lets the player pick one of two avatars, saves the pick and loads what comes next. A tap on a
 * portrait goes through Choose, which lights one, dims the other and brings up the confirm button.
 * OnConfirmHandler then stores the choice and loads the tutorial or the main menu. Button
 * subscriptions last from OnEnable to OnDisable.
 */
#include "screens/startup/GenderSelectionScreen.h"

#include "battle/levels/LevelsManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/loading/LoadingManager.h"

namespace game {
namespace {

constexpr float kChosenScale = 1.15f;
// Compared with LastTotalLevel: 0 and 1 lead to the tutorial, 2 and above to the main menu.
constexpr int kFirstLevelWithoutTutorial = 2;

} // namespace

REGISTER_TYPES(GenderSelectionScreen);

void GenderSelectionScreen::Describe(TypeBuilder<GenderSelectionScreen>& type)
{
    type.Field("_girlAvatar", &GenderSelectionScreen::_girlAvatar)
        .Field("_boyAvatar", &GenderSelectionScreen::_boyAvatar)
        .Field("_lightGirl", &GenderSelectionScreen::_lightGirl)
        .Field("_lightBoy", &GenderSelectionScreen::_lightBoy)
        .Field("_girl", &GenderSelectionScreen::_girl)
        .Field("_boy", &GenderSelectionScreen::_boy)
        .Field("_hand", &GenderSelectionScreen::_hand)
        .Field("_selectText", &GenderSelectionScreen::_selectText)
        .Field("_confirm", &GenderSelectionScreen::_confirm)
        .Field("_duration", &GenderSelectionScreen::_duration)
        .Field("_transparent", &GenderSelectionScreen::_transparent);
}

void GenderSelectionScreen::Construct(DatabaseManager& databaseManager, UiManager& uiManager,
                                      LoadingManager& loadingManager, LevelsManager& levelsManager)
{
    _databaseManager = &databaseManager;
    _uiManager = &uiManager;
    _loadingManager = &loadingManager;
    _levelsManager = &levelsManager;
}

void GenderSelectionScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    // Cleared here and nowhere else, so after one confirm no other is taken until the screen is
    // enabled again.
    _isConfirmed = false;
    _boyAvatar->OnPointerClick.Subscribe(this, &GenderSelectionScreen::OnBoySelectedHandler);
    _girlAvatar->OnPointerClick.Subscribe(this, &GenderSelectionScreen::OnGirlSelectedHandler);
    _confirm->OnPointerClick.Subscribe(this, &GenderSelectionScreen::OnConfirmHandler);
}

void GenderSelectionScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    for (const Ref<Button>& button : {_boyAvatar, _girlAvatar, _confirm}) {
        if (button)
            button->OnPointerClick.UnsubscribeAll(this);
    }
}

// Can run many times before the confirm. Both portraits are set on every call, so a change of pick
// needs no memory of the last one.
void GenderSelectionScreen::Choose(AvatarGender gender)
{
    _avatarGender = gender;
    Highlight(_boy, _lightBoy, gender == AvatarGender::Boy);
    Highlight(_girl, _lightGirl, gender == AvatarGender::Girl);
    _hand->GetGameObject()->SetActive(false);
    _selectText->GetGameObject()->SetActive(false);
    _confirm->GetGameObject()->SetActive(true);
}

void GenderSelectionScreen::Highlight(Ref<Image> portrait, Ref<Image> light, bool isChosen) const
{
    // The portrait that is not chosen goes back in half the time: 0.125 s against 0.25 s by
    // default.
    const float duration = isChosen ? _duration : _duration * 0.5f;
    // A quick change of mind may find the earlier tweens still running; left alive, they would
    // pull the same colour and scale towards the old goal.
    KillTweens(light);
    KillTweens(portrait->GetTransform());
    TweenColor(light, isChosen ? Color::White() : _transparent, duration);
    TweenScale(portrait->GetTransform(), isChosen ? kChosenScale : 1.0f, duration);
}

Async<> GenderSelectionScreen::OnConfirmHandler()
{
    // A second tap before the loading screen is up would load the scenes twice.
    if (std::exchange(_isConfirmed, true))
        co_return;
    // Saved before loading, because PlayerAvatarView reads this key when it is enabled.
    _databaseManager->SaveImmediately(Constants::AvatarKey, _avatarGender);
    if (_levelsManager->LastTotalLevel() < kFirstLevelWithoutTutorial)
        co_await _loadingManager->LoadTutorial();
    else
        co_await _loadingManager->LoadMainMenu();
    _uiManager->HideUiElement(this);
}

} // namespace game
