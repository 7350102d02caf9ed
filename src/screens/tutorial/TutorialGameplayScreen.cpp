/*
 * Runs the hints that lie over the battle. Drags, the blocker and the extra unit share one hand
 * image, one looping tween and one pending wait, so a hint is to be stopped before another kind is
 * shown. Field positions pass through WorldToUIPosition, which needs the camera fetched in
 * OnEnable. The two opening messages run on scaled time, while the hints' tweens and waits are
 * unscaled and keep moving when game time is slowed or halted.
 */
#include "screens/tutorial/TutorialGameplayScreen.h"

#include "battle/board/CellsController.h"
#include "battle/units/Unit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "interface/elements/UiManager.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HandLayout.h"

namespace game {
namespace {

constexpr float kTextDelay = 1.25f;
constexpr float kTextStay = 1.85f;
constexpr float kTextFade = 0.3f;
// Added to the blocker's place on the canvas: a unit at (100, 200) puts the hand at (100, 240).
constexpr Vector2 kAboveBlocker{0, 40};

void Show(Ref<Image> image)
{
    image->GetGameObject()->SetActive(true);
}

void TakeDown(Ref<Image> image)
{
    image->GetGameObject()->SetActive(false);
}

void ShowTransparent(Ref<Image> image)
{
    image->SetColor(Color::White().WithAlpha(0));
    Show(image);
}

// Starts from transparent white whatever colour the image had, so a hint shown again fades in from
// nothing. The tween is returned so that the caller can await it or make it unscaled.
Tween FadeIn(Ref<Image> image, float duration)
{
    ShowTransparent(image);
    return TweenFade(image, 1, duration);
}

} // namespace

REGISTER_TYPES(TutorialGameplayScreen);

void TutorialGameplayScreen::Describe(TypeBuilder<TutorialGameplayScreen>& type)
{
    using Self = TutorialGameplayScreen;
    type.Field("_defendAppearanceDuration", &Self::_defendAppearanceDuration)
        .Field("_defendDuration", &Self::_defendDuration)
        .Field("_handMoveDuration", &Self::_handMoveDuration)
        .Field("_extraUnitHandDuration", &Self::_extraUnitHandDuration)
        .Field("_dragAppearanceDuration", &Self::_dragAppearanceDuration)
        .Field("_mask", &Self::_mask)
        .Field("_defendImage", &Self::_defendImage)
        .Field("_dragMergeImage", &Self::_dragMergeImage)
        .Field("_dragMoveImage", &Self::_dragMoveImage)
        .Field("_dragPlaceImage", &Self::_dragPlaceImage)
        .Field("_tapToShotImage", &Self::_tapToShotImage)
        .Field("_handImage", &Self::_handImage)
        .Field("_handImageAnimator", &Self::_handImageAnimator)
        .Field("_tutorialText", &Self::_tutorialText);
}

void TutorialGameplayScreen::Construct(UiManager& uiManager, DataManager& dataManager)
{
    _uiManager = &uiManager;
    _dataManager = &dataManager;
}

Async<> TutorialGameplayScreen::ShowDefend()
{
    // One token serves all three steps, so cancelling it ends the message at whichever step it has
    // reached.
    const CancellationToken token = EnabledToken();
    co_await FadeIn(_defendImage, _defendAppearanceDuration).WithCancellation(token);
    co_await Delay(_defendDuration, token);
    // Leaves the image active at zero alpha. Clear is what deactivates it.
    co_await TweenFade(_defendImage, 0, _defendAppearanceDuration).WithCancellation(token);
}

void TutorialGameplayScreen::ShowMergeDrag(Ref<Unit> fromUnit, Ref<Unit> toUnit)
{
    // The positions are taken now, so units that move afterwards do not carry the hint along.
    ShowDrag(_dragMergeImage, fromUnit->GetTransform()->Position(), toUnit->GetTransform()->Position()).Forget();
}

void TutorialGameplayScreen::ShowDragMove(Ref<Cell> from, Ref<Cell> target)
{
    ShowDrag(_dragMoveImage, from->Position(), target->Position()).Forget();
}

void TutorialGameplayScreen::ShowBlocker(Ref<HostableUnit> unit)
{
    Show(_handImage);
    FadeIn(_tapToShotImage, _dragAppearanceDuration).SetUnscaled();
    Hand()->SetAnchoredPosition(WorldToUIPosition(unit->GetTransform()->Position()) + kAboveBlocker);
    // Here the hand is driven by its animator and not by a glide. StopBlocker switches it off
    // again, so that it does not play on the hand of a later drag.
    _handImageAnimator->SetEnabled(true);
}

void TutorialGameplayScreen::StopBlocker()
{
    StopHint(_tapToShotImage);
    _handImageAnimator->SetEnabled(false);
}

void TutorialGameplayScreen::ShowExtraUnit(std::string_view unitId, const CellList& targetCells, bool isMerge)
{
    const Ref<HandLayout> cards = _uiManager->GetUiElement<GameplayScreen>()->GetHandLayout();
    const Ref<ExtraUnitContainer> card = cards->FindCard(unitId);

    Show(_handImage);
    FadeIn(isMerge ? _dragMergeImage : _dragPlaceImage, _dragAppearanceDuration).SetUnscaled();
    // The card already has a transform position the hand can take over directly. The target is a
    // point of the field and has to be projected onto the canvas.
    Hand()->SetPosition((card ? card : cards->Cards().at(0))->GetTransform()->Position());
    Glide(WorldToUIPosition(CellsController::GetAveragePosition(targetCells)), _extraUnitHandDuration);
}

// Which of the two images was shown is not remembered, so both are taken down.
void TutorialGameplayScreen::StopExtraUnit()
{
    StopHint(_dragMergeImage);
    StopHint(_dragPlaceImage);
}

void TutorialGameplayScreen::ShowMask()
{
    Show(_mask);
}

void TutorialGameplayScreen::HideMask()
{
    TakeDown(_mask);
}

void TutorialGameplayScreen::Clear()
{
    // Also covers the merge drag, which uses the same image as a merging extra unit.
    StopExtraUnit();
    StopMoveDrag();
    StopBlocker();
    HideMask();
    TakeDown(_defendImage);
}

Vector2 TutorialGameplayScreen::WorldToUIPosition(Vector3 point) const
{
    // Goes from the field to a pixel of the camera, and from there to a point local to the root
    // canvas of the hand. The second step can have no result, and that is raised as an error,
    // since there would be no place to put the hand.
    const Vector2 pixel(_camera->WorldToScreenPoint(point));
    const auto local = Canvas::RootOf(*Hand())->GetRectTransform().ScreenPointToLocal(pixel, _camera.Get());
    if (!local)
        throw Error("The tutorial's canvas does not face its camera");
    return *local;
}

void TutorialGameplayScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    _camera = _dataManager->GetData<Camera>("UI Camera");
}

void TutorialGameplayScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    // PlayTutorialText leaves the text active even after it has faded out.
    TakeDown(_tutorialText);
}

Async<> TutorialGameplayScreen::PlayTutorialText()
{
    const CancellationToken token = EnabledToken();
    ShowTransparent(_tutorialText);
    co_await Delay(kTextDelay, token);
    TweenColor(_tutorialText, Color::White(), kTextFade);
    co_await Delay(kTextStay, token);
    TweenColor(_tutorialText, Color::Clear(), kTextFade);
}

Async<> TutorialGameplayScreen::ShowDrag(Ref<Image> hint, Vector3 from, Vector3 to)
{
    StopGlide();
    Hand()->SetAnchoredPosition(WorldToUIPosition(from));
    FadeIn(hint, _dragAppearanceDuration).SetUnscaled();
    FadeIn(_handImage, _dragAppearanceDuration).SetUnscaled();
    // The hand rests at the start until the fade is over, in real time. StopGlide cancels this
    // wait, so a hint stopped during its fade does not set the hand moving later.
    co_await DelayUnscaled(_dragAppearanceDuration, _pendingGlide.Restart(EnabledToken()));
    Glide(WorldToUIPosition(to), _handMoveDuration);
}

void TutorialGameplayScreen::Glide(Vector2 to, float duration)
{
    // Ends the previous loop, which would otherwise go on pulling the same hand. When ShowDrag
    // calls this, its own wait is already over, so the cancelling does not affect it.
    StopGlide();
    // Runs until it is killed, starting over from the hand's present place.
    _handTween = TweenAnchoredPosition(Hand(), to, duration).SetEase(Ease::InSine).SetLoops(kLoopForever).SetUnscaled();
}

void TutorialGameplayScreen::StopGlide()
{
    _pendingGlide.Cancel();
    _handTween.Kill();
}

// The hand goes down with the hint, whichever hint last used it.
void TutorialGameplayScreen::StopHint(Ref<Image> hint)
{
    StopGlide();
    TakeDown(hint);
    TakeDown(_handImage);
}

Ref<RectTransform> TutorialGameplayScreen::Hand() const
{
    return &_handImage->GetRectTransform();
}

} // namespace game
