/*
 * Declares the component that shows one level at a time, with its picture, name and wave text, and
 * moves between levels by two arrow buttons or a drag of the pointer. A second image takes part in
 * the swap of pictures, and the level on show is kept as a number.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "interface/pointer/InputData.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// Forward declarations are enough, since the header names these types only through references,
// pointers and Ref.
class BiomeData;
class Button;
class InputManager;
class LevelData;
class LevelsManager;

/// Pages through the levels reached, by arrows or a swipe, and selects the one on show.
class HomePanelDisplay : public Component {
public:
    static void Describe(TypeBuilder<HomePanelDisplay>& type);
    void Construct(LevelsManager& levelsManager, InputManager& inputManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClickArrow(Button& button);
    void OnPointerUpHandler(const InputData& data);
    const LevelData& Select(int totalLevel);
    const BiomeData& BiomeOf(const LevelData& levelData) const;
    void SetScreenInfo(const LevelData& levelData, bool setSprite);
    void StartIconTween();
    void AnimateIconSwap(const LevelData& levelData, bool swipeRight);
    void StopIcons();
    void EndSwap();

    float _moveDistance = 0;
    float _duration = 1;
    float _minDrag = 2; // screen pixels
    Ref<Image> _levelIcon;
    Ref<Image> _levelIconGhost; // carries the old picture away
    float _animDuration = 0.3f;
    Ref<Text> _levelNameText;
    Ref<Text> _waveText;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Ease _ease = Ease::OutQuad;
    Vector2 _restPosition;
    bool _isAnimating = false;
    int _clickedLevel = 1;
    // Both managers start as null and come in through Construct, so they must not be used before
    // it.
    LevelsManager* _levelsManager = nullptr;
    InputManager* _inputManager = nullptr;
};

} // namespace game
