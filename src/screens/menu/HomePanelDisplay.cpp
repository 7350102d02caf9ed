/*
 * Lets the player leaf through the reached levels on the home panel, by arrow or by swipe. Both
 * ways end in ClickArrow, which moves the selection through Select, starts the icon swap and
 * refreshes the texts. The icon bobs up and down at rest; during a swap a second image, the ghost,
 * carries the old picture out while the icon brings the new one in. _isAnimating blocks input
 * until the ghost has left, and _restPosition is the place the bobbing starts from.
 */
#include "screens/menu/HomePanelDisplay.h"

#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsConfig.h"
#include "battle/levels/LevelsManager.h"
#include "battle/waves/SpawnConfig.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/buttons/Button.h"
#include "interface/pointer/InputManager.h"
#include "interface/pointer/Touch.h"
#include "screens/menu/RootCanvasWidth.h"

namespace game {

REGISTER_TYPES(HomePanelDisplay);

void HomePanelDisplay::Describe(TypeBuilder<HomePanelDisplay>& type)
{
    type.Field("_moveDistance", &HomePanelDisplay::_moveDistance)
        .Field("_duration", &HomePanelDisplay::_duration)
        .Field("_minDrag", &HomePanelDisplay::_minDrag)
        .Field("_levelIcon", &HomePanelDisplay::_levelIcon)
        .Field("_levelIconGhost", &HomePanelDisplay::_levelIconGhost)
        .Field("_animDuration", &HomePanelDisplay::_animDuration)
        .Field("_levelNameText", &HomePanelDisplay::_levelNameText)
        .Field("_waveText", &HomePanelDisplay::_waveText)
        .Field("_leftButton", &HomePanelDisplay::_leftButton)
        .Field("_rightButton", &HomePanelDisplay::_rightButton)
        .Field("_ease", &HomePanelDisplay::_ease);
}

void HomePanelDisplay::Construct(LevelsManager& levelsManager, InputManager& inputManager)
{
    _levelsManager = &levelsManager;
    _inputManager = &inputManager;
}

void HomePanelDisplay::OnEnable()
{
    SetScreenInfo(Select(_levelsManager->LastTotalLevel()), true);
    // Read before the bobbing moves the icon. OnDisable puts the icon back, so the position does
    // not drift when the panel is opened again.
    _restPosition = RectOf(*_levelIcon).AnchoredPosition();
    StartIconTween();
    _leftButton->OnButtonClick.Subscribe(this, &HomePanelDisplay::ClickArrow);
    _rightButton->OnButtonClick.Subscribe(this, &HomePanelDisplay::ClickArrow);
    _inputManager->OnPointerUp.Subscribe(this, &HomePanelDisplay::OnPointerUpHandler);
}

void HomePanelDisplay::OnDisable()
{
    StopIcons();
    // A swap that was killed does not reach its own ending, so the ghost is hidden and input freed
    // here; otherwise the arrows would stay blocked.
    EndSwap();
    RectOf(*_levelIcon).SetAnchoredPosition(_restPosition);
    _leftButton->OnButtonClick.Unsubscribe(this, &HomePanelDisplay::ClickArrow);
    _rightButton->OnButtonClick.Unsubscribe(this, &HomePanelDisplay::ClickArrow);
    _inputManager->OnPointerUp.Unsubscribe(this, &HomePanelDisplay::OnPointerUpHandler);
}

void HomePanelDisplay::ClickArrow(Button& button)
{
    // Swipes arrive here without a look at the button, so this test is what keeps them within
    // level 1 and the last level reached.
    if (button.GetButtonState() == ButtonState::Lock || _isAnimating)
        return;
    const bool isRight = &button == _rightButton.Get();
    const LevelData& levelData = Select(_clickedLevel + (isRight ? 1 : -1));
    // The swap goes first, since the ghost needs the picture still on the icon. It also sets the
    // new picture, hence the false below.
    AnimateIconSwap(levelData, isRight);
    SetScreenInfo(levelData, false);
}

void HomePanelDisplay::OnPointerUpHandler(const InputData& data)
{
    const float distance = data.Touch->AbsoluteDelta().x;
    // Dragging towards positive x brings back the previous level, as if pulling it in from the
    // left. Movement up to _minDrag counts as no swipe.
    if (std::abs(distance) > _minDrag)
        ClickArrow(distance > 0 ? *_leftButton : *_rightButton);
}

const LevelData& HomePanelDisplay::Select(int totalLevel)
{
    // Has to be set before SetScreenInfo, which takes the number and best wave from it. With 5 as
    // the last level, level 5 locks the right arrow and level 1 the left; when 1 is the last, both
    // are locked.
    _clickedLevel = totalLevel;
    _leftButton->SetState(totalLevel > 1 ? ButtonState::Active : ButtonState::Lock);
    _rightButton->SetState(totalLevel < _levelsManager->LastTotalLevel() ? ButtonState::Active : ButtonState::Lock);
    _levelsManager->SelectLevelFromTotalLevel(totalLevel);
    return *_levelsManager->GetSelectedLevelData();
}

const BiomeData& HomePanelDisplay::BiomeOf(const LevelData& levelData) const
{
    const BiomeData* biome = _levelsManager->GetBiomeData(levelData.BiomeName());
    // An empty list is refused too, because SetScreenInfo takes a remainder by its size.
    if (!biome || biome->Adjectives().empty())
        throw Error("The biome \"{}\" is unknown or has no adjectives", levelData.BiomeName());
    return *biome;
}

void HomePanelDisplay::SetScreenInfo(const LevelData& levelData, bool setSprite)
{
    const BiomeData& biome = BiomeOf(levelData);
    const auto earlier = static_cast<std::size_t>(_levelsManager->SameBiomeBeforeAmount(biome.Name(), _clickedLevel));
    // Levels of one biome take its adjectives in turn and start over at the end: with three
    // adjectives and a count of 4, 4 % 3 = 1 picks the second.
    const std::string& adjective = biome.Adjectives()[earlier % biome.Adjectives().size()];
    _levelNameText->SetText(fmt::format("{}. {} {}", _clickedLevel, adjective, biome.Name()));
    _waveText->SetText(fmt::format("Best wave: {}/{}", _levelsManager->GetLevelWave(_clickedLevel),
                                   levelData.GetSpawnConfig()->WavesCount()));
    if (setSprite)
        _levelIcon->SetSprite(biome.Picture());
}

void HomePanelDisplay::StartIconTween()
{
    RectTransform& icon = RectOf(*_levelIcon);
    // After a swap the icon stands at x = 0, and a stopped bob may leave it at any height, so both
    // axes are reset before the loop starts.
    icon.SetAnchoredPosition(_restPosition);
    TweenAnchoredPositionAxis(&icon, Vertical, _restPosition.y + _moveDistance, _duration)
        .SetEase(Ease::InOutSine)
        .SetLoops(kLoopForever, LoopType::Yoyo);
}

void HomePanelDisplay::AnimateIconSwap(const LevelData& levelData, bool swipeRight)
{
    _isAnimating = true;
    StopIcons();
    RectTransform& icon = RectOf(*_levelIcon);
    RectTransform& ghost = RectOf(*_levelIconGhost);
    // Sets the side for both images. For the right arrow and a canvas 1000 wide, the icon enters
    // from 1000 and the ghost leaves towards -1000; the left arrow mirrors this.
    const float entry = (swipeRight ? 1.0f : -1.0f) * RootCanvasWidth(*this);

    _levelIconGhost->GetGameObject()->SetActive(true);
    // The ghost takes over picture and position before the icon changes, so the exchange does not
    // show.
    _levelIconGhost->SetSprite(_levelIcon->GetSprite());
    ghost.SetAnchoredPosition(icon.AnchoredPosition());
    _levelIcon->SetSprite(BiomeOf(levelData).Picture());
    // Uses the resting height and not the current one, as the bobbing may have been stopped
    // midway.
    icon.SetAnchoredPosition({entry, _restPosition.y});

    TweenAnchoredPositionAxis(&ghost, Horizontal, -entry, _animDuration).SetEase(_ease).OnComplete([this] {
        EndSwap();
    });
    TweenAnchoredPositionAxis(&icon, Horizontal, 0, _animDuration).SetEase(_ease).OnComplete([this] {
        StartIconTween();
    });
}

void HomePanelDisplay::StopIcons()
{
    // No tween is kept in a field, so they are found by the transform they move. This ends the
    // bobbing as well as a swap.
    KillTweens(_levelIcon->GetTransform());
    KillTweens(_levelIconGhost->GetTransform());
}

void HomePanelDisplay::EndSwap()
{
    _levelIconGhost->GetGameObject()->SetActive(false);
    _isAnimating = false;
}

} // namespace game
