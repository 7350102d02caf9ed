/*
 * Presents a newly unlocked unit and confirms the unlock when the claim button is pressed.
 * Initialize fills in the texts and pictures, puts the animated parts in their starting state and
 * then plays the reveal as one sequence. The id it stores is used later, both to confirm the
 * unlock and to find a hero's Rage card. The reveal's tweens only know where to end, so
 * SetupInitialAnimationState has to come before PlayUnlockAnimation each time.
 */
#include "screens/unlock/UnlockScreen.h"

#include "attributes/bag/Tag.h"
#include "attributes/values/ReferenceAttributes.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitData.h"
#include "battle/units/UnitsManager.h"
#include "economy/gacha/GachaData.h"
#include "economy/gacha/GachaManager.h"
#include "economy/items/ItemAttributes.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/menu/RootCanvasWidth.h"
#include "screens/pause/PauseCells.h"

namespace game {

REGISTER_TYPES(UnlockScreen);

void UnlockScreen::Describe(TypeBuilder<UnlockScreen>& type)
{
    type.Field("_claimButton", &UnlockScreen::_claimButton)
        .Field("_lightImage", &UnlockScreen::_lightImage)
        .Field("_unlockTextImage", &UnlockScreen::_unlockTextImage)
        .Field("_unlockUnitImage", &UnlockScreen::_unlockUnitImage)
        .Field("_namePanel", &UnlockScreen::_namePanel)
        .Field("_descriptionPanel", &UnlockScreen::_descriptionPanel)
        .Field("_name", &UnlockScreen::_name)
        .Field("_description", &UnlockScreen::_description)
        .Field("_infoPanel", &UnlockScreen::_infoPanel)
        .Field("_infoName", &UnlockScreen::_infoName)
        .Field("_infoDescription", &UnlockScreen::_infoDescription)
        .Field("_skillContainer", &UnlockScreen::_skillContainer)
        .Field("_horizontalLayout", &UnlockScreen::_horizontalLayout)
        .Field("_unlockSprites", &UnlockScreen::_unlockSprites)
        .Field("_unitImageFlyDuration", &UnlockScreen::_unitImageFlyDuration)
        .Field("_lightDelay", &UnlockScreen::_lightDelay)
        .Field("_textScaleDuration", &UnlockScreen::_textScaleDuration)
        .Field("_lightDuration", &UnlockScreen::_lightDuration)
        .Field("_panelScaleDuration", &UnlockScreen::_panelScaleDuration)
        .Field("_namePanelDelay", &UnlockScreen::_namePanelDelay)
        .Field("_buttonAppearDelay", &UnlockScreen::_buttonAppearDelay)
        .Field("_flyInEase", &UnlockScreen::_flyInEase)
        .Field("_scaleEase", &UnlockScreen::_scaleEase);
}

void UnlockScreen::Construct(UiManager& uiManager, UnitsManager& unitsManager, GachaManager& gachaManager)
{
    _uiManager = &uiManager;
    _unitsManager = &unitsManager;
    _gachaManager = &gachaManager;
}

void UnlockScreen::Initialize(const std::string& gachaId)
{
    _gachaId = gachaId;
    const Ref<UnitData> unit = _unitsManager->GetUnitData(gachaId);
    // The sprite is looked up by the address of the type object, with a fallback if there is no
    // entry. The type attribute itself is dereferenced untested, so a unit must have one. The
    // picture, name and description below are read with GetValueOr and may be absent.
    _unlockTextImage->SetSprite(_unlockSprites.GetOr(&unit->GetAttribute<StaticsTag, UnitTypeAttribute>()->GetType()));
    _unlockUnitImage->SetSprite(unit->GetValueOr<StaticsTag, UnlockSpriteAttribute>());
    _name->SetText(unit->GetValueOr<StaticsTag, NameAttribute>());
    _description->SetText(unit->GetValueOr<StaticsTag, DescriptionAttribute>());

    const bool isHero = unit->ContainAttribute<StaticsTag, HeroTypeAttribute>();
    // The card is looked up for heroes only. For other units the container is hidden and keeps
    // whatever it last held.
    if (isHero)
        _skillContainer->Initialize(RageCard());
    _skillContainer->SetActive(isHero);
    // Comes after the container is switched on or off, so that the layout is worked out with the
    // right parts in it.
    RebuildLayout(RectOf(*_horizontalLayout));

    SetupInitialAnimationState();
    PlayUnlockAnimation();
}

void UnlockScreen::PointerClick(const InputData& data)
{
    AbstractScreen::PointerClick(data);
    // A click that reaches the screen itself closes the card's description.
    _infoPanel->SetActive(false);
}

void UnlockScreen::OnEnable()
{
    _claimButton->OnPointerClick.Subscribe(this, &UnlockScreen::OnPointerClickHandler);
    _skillContainer->OnContainerClicked.Subscribe(this, &UnlockScreen::OnContainerClickedHandler);
}

void UnlockScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    _claimButton->OnPointerClick.Unsubscribe(this, &UnlockScreen::OnPointerClickHandler);
    _skillContainer->OnContainerClicked.Unsubscribe(this, &UnlockScreen::OnContainerClickedHandler);
    // The sequence holds a callback that uses this screen, and it would otherwise play on after
    // the screen is disabled.
    _animationSequence.Kill();
    _infoPanel->SetActive(false);
}

void UnlockScreen::OnPointerClickHandler()
{
    // Uses the id from the last Initialize, so the screen must have been given a unit before the
    // button can be pressed.
    _gachaManager->ConfirmGachaUnlock(_gachaId);
    _uiManager->HideUiElement(this);
}

void UnlockScreen::OnContainerClickedHandler()
{
    // Fetched afresh on each click. The container is only active for heroes, so the id here
    // belongs to one.
    const Ref<GachaData> card = RageCard();
    _infoName->SetText(card->GetValueOr<StaticsTag, NameAttribute>());
    _infoDescription->SetText(card->GetValueOr<StaticsTag, DescriptionAttribute>());
    _infoPanel->SetActive(true);
}

Ref<GachaData> UnlockScreen::RageCard() const
{
    // The id is built from the unit's, spaces included: a unit "Archer" gives "Rage Archer 1". A
    // card must exist under exactly that id for each hero.
    return _gachaManager->GetGachaData(fmt::format("Rage {} 1", _gachaId));
}

void UnlockScreen::SetupInitialAnimationState()
{
    // Stops a reveal still under way, which would go on moving the parts being reset here.
    _animationSequence.Kill();
    // One canvas width to the left of the origin, at the height of its resting place, so it flies
    // in level. With a width of 1080 and a home of (0, 120) it starts at (-1080, 120). UnitHome is
    // evaluated before the picture is moved, so the first call reads the place it was laid out in.
    RectOf(*_unlockUnitImage).SetAnchoredPosition({-RootCanvasWidth(*this), UnitHome().y});

    // The light is disabled as well as shrunk. The sequence enables it just before scaling it.
    _lightImage->SetEnabled(false);
    for (const Ref<Image>& image : {_unlockTextImage, _namePanel, _descriptionPanel, _lightImage})
        image->GetTransform()->SetLocalScale(kZero);
    // Active from the start but at zero scale, so the last step of the sequence has only to scale
    // it up.
    _claimButton->SetActive(true);
    _claimButton->GetTransform()->SetLocalScale(kZero);
    _infoPanel->SetActive(false);
}

Vector2 UnlockScreen::UnitHome()
{
    // Read once: a reveal that was cut short leaves the picture on its way.
    if (!_unitOriginalPosition)
        _unitOriginalPosition = RectOf(*_unlockUnitImage).AnchoredPosition();
    // Filled by now, whether by this call or an earlier one.
    return *_unitOriginalPosition;
}

void UnlockScreen::PlayUnlockAnimation()
{
    const Tween flyIn = TweenAnchoredPosition(&RectOf(*_unlockUnitImage), UnitHome(), _unitImageFlyDuration);
    // The steps follow one another, so each duration and delay pushes back all that comes after
    // it. The panel duration counts three times, for the name, the description and the button: at
    // 0.2 s it adds 0.6 s in all.
    _animationSequence = Sequence(this)
                             .Append(flyIn.SetEase(_flyInEase))
                             .AppendInterval(_lightDelay)
                             .AppendCallback([this] { _lightImage->SetEnabled(true); })
                             .Append(ScaleIn(_lightImage, _lightDuration))
                             .Append(ScaleIn(_unlockTextImage, _textScaleDuration))
                             .AppendInterval(_namePanelDelay)
                             .Append(ScaleIn(_namePanel, _panelScaleDuration))
                             .Append(ScaleIn(_descriptionPanel, _panelScaleDuration))
                             .AppendInterval(_buttonAppearDelay)
                             .Append(ScaleIn(_claimButton, _panelScaleDuration));
}

// Sets only the end, a scale of 1. The growth from nothing depends on the zero scale given
// beforehand, and a part left at full size would show no movement.
Tween UnlockScreen::ScaleIn(Ref<Component> part, float duration) const
{
    return TweenScale(part->GetTransform(), 1, duration).SetEase(_scaleEase);
}

} // namespace game
