/*
 * Declares a screen that stores the id of what was unlocked, the widgets that present it and the
 * tween that brings them in. Construct takes the three managers by reference and Initialize takes
 * the id as a string. Delays, durations and easings are fields with defaults, so the animation's
 * pace is set here as data.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "interface/elements/UiElement.h"
#include "interface/pointer/InputData.h"

namespace engine {
class HorizontalLayout;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class Button;
class GachaData;
class GachaManager;
class GachaPauseSkillContainer;
class UiManager;
class UnitsManager;

/// Presents a unit that a won level has unlocked, and a hero's rage skill with it, until it is claimed.
class UnlockScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<UnlockScreen>& type);
    void Construct(UiManager& uiManager, UnitsManager& unitsManager, GachaManager& gachaManager);

    using AbstractScreen::Initialize;
    // Declaring this overload would hide the base class's Initialize by name; the using line above
    // keeps the inherited forms callable as well.
    void Initialize(const std::string& gachaId);
    void PointerClick(const InputData& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClickHandler();
    void OnContainerClickedHandler();
    Ref<GachaData> RageCard() const;
    void SetupInitialAnimationState();
    void PlayUnlockAnimation();
    /// Where the picture of the unit rests once it has flown in.
    Vector2 UnitHome();
    Tween ScaleIn(Ref<Component> part, float duration) const;

    Ref<Button> _claimButton;
    Ref<Image> _lightImage;
    Ref<Image> _unlockTextImage;
    Ref<Image> _unlockUnitImage;
    Ref<Image> _namePanel;
    Ref<Image> _descriptionPanel;
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<GameObject> _infoPanel;
    Ref<Text> _infoName;
    Ref<Text> _infoDescription;
    Ref<GachaPauseSkillContainer> _skillContainer;
    Ref<HorizontalLayout> _horizontalLayout;
    // The key is the address of a type description, so a lookup needs the very class and will not
    // find a base or a subclass by itself.
    OrderedMap<const Type*, std::shared_ptr<Sprite>> _unlockSprites; // by class of unit type
    float _unitImageFlyDuration = 0.7f;
    float _lightDelay = 0.05f;
    float _textScaleDuration = 0.5f;
    float _lightDuration = 0.3f;
    float _panelScaleDuration = 0.4f;
    float _namePanelDelay = 0.2f;
    float _buttonAppearDelay = 1.5f;
    // OutBack runs a little past its target and then settles back on it.
    Ease _flyInEase = Ease::OutBack;
    Ease _scaleEase = Ease::OutBack;
    std::string _gachaId;
    Tween _animationSequence;
    // Empty is a state of its own here, distinct from a stored position of zero.
    std::optional<Vector2> _unitOriginalPosition;
    UiManager* _uiManager = nullptr;
    UnitsManager* _unitsManager = nullptr;
    GachaManager* _gachaManager = nullptr;
};

} // namespace game
