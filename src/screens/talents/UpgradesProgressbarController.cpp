/*
 * Moves a marker along the talent bar and slides the strip when a page is done. InitPaths must
 * come first, since it records the default position and the path lengths from which the other
 * methods compute. _targetOffsetX is the logical distance from that default position, and the
 * animations only catch up with it. The owner polls the two flags to learn when a movement has
 * ended.
 */
#include "screens/talents/UpgradesProgressbarController.h"

#include "economy/talents/TalentsManager.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "screens/menu/RootCanvasWidth.h"

namespace game {
namespace {

constexpr int kLastLevelOfFirstPage = 9;
constexpr float kFillTime = 0.15f;

/// Calls `show` each frame with a smoothed progress, for some seconds of real time.
Async<> Glide(Ref<const Object> owner, float duration, std::function<void(float)> show)
{
    // Progress stays below 1: with a duration of 0.15 and frames of 0.06 seconds, show gets 0,
    // 0.352 and 0.896, and the loop ends at 0.18. Callers therefore set the final pose themselves.
    for (float elapsed = 0; owner && elapsed < duration; elapsed += Time::UnscaledDeltaTime()) {
        show(glm::smoothstep(0.0f, duration, elapsed));
        co_await NextFrame();
    }
}

} // namespace

REGISTER_TYPES(UpgradesProgressbarController);

void UpgradesProgressbarController::Describe(TypeBuilder<UpgradesProgressbarController>& type)
{
    type.Field("skillsLabelsContainer", &UpgradesProgressbarController::_skillsLabelsContainer)
        .Field("backgraund", &UpgradesProgressbarController::_backgraund)
        .Field("mask", &UpgradesProgressbarController::_mask)
        .Field("shiftDuration", &UpgradesProgressbarController::_shiftDuration)
        .Field("fillImage", &UpgradesProgressbarController::_fillImage)
        .Field("subContainer1", &UpgradesProgressbarController::_subContainer1)
        .Field("subContainer2", &UpgradesProgressbarController::_subContainer2)
        .Field("stopValue", &UpgradesProgressbarController::_stopValue);
}

void UpgradesProgressbarController::InitPaths(const TalentsManager& talentsManager)
{
    if (std::exchange(_pathsFilled, true))
        return;
    // Past the first page the bar comes in from beyond the screen's edge.
    if (talentsManager.GetCurrentLevel() > kLastLevelOfFirstPage) {
        _backgraund->SetAnchoredPosition(_backgraund->AnchoredPosition() - Vector2(RootCanvasWidth(*this), 0));
        _mask->SetEnabled(false);
    }
    // Recorded before the marker moves, because FillTarget and the first path length are both
    // measured from it.
    _filImageDefaultPosition = _fillImage->LocalPosition();
    _fillImageDefaultParent = _fillImage->Parent();
    _backgraundDefaultParent = _backgraund->Parent();
    _targetOffsetX = talentsManager.ProgressBarOffset();
    _fillImage->SetLocalPosition(FillTarget());
    // With the marker's default at x = 0 and the two containers at 300 and 700, the paths are 300
    // and 400 long.
    _fullPath1 = glm::distance(_subContainer1->LocalPosition(), _filImageDefaultPosition);
    _fullPath2 = glm::distance(_subContainer1->LocalPosition(), _subContainer2->LocalPosition());
}

void UpgradesProgressbarController::MoveProgressFill(TalentsManager& talentsManager)
{
    const int steps = talentsManager.GetStepsAmount();
    // Guards the division below; without steps the marker stays where it is.
    if (steps <= 0)
        return;
    // An upgrade covers one step of the current path: 300 over 5 steps adds 60. Adding to the
    // target and not to the marker's position keeps the sum right when an upgrade arrives in
    // mid-glide.
    _targetOffsetX += (talentsManager.IsFirstTalentReached() ? _fullPath2 : _fullPath1) / static_cast<float>(steps);
    talentsManager.UpdateProgressBarOffset(_targetOffsetX);
    MoveFill().Forget();
}

Async<> UpgradesProgressbarController::MoveFill()
{
    _isMovingFill = true;
    const Vector3 start = _fillImage->LocalPosition();
    const Vector3 target = FillTarget();
    co_await Glide(this, kFillTime,
                   [=, this](float progress) { _fillImage->SetLocalPosition(glm::mix(start, target, progress)); });
    _fillImage->SetLocalPosition(target);
    _isMovingFill = false;
}

Async<> UpgradesProgressbarController::SlideStrip()
{
    _isShiftingContainer = true;
    const Vector2 start = _skillsLabelsContainer->AnchoredPosition();
    const Vector2 shift(-RootCanvasWidth(*this), 0);
    PutBarOnStrip();
    co_await Glide(this, _shiftDuration, [=, this](float progress) {
        _skillsLabelsContainer->SetAnchoredPosition(start + shift * progress);
        // Runs again on each later frame of the slide, which only sets the same parents and
        // position once more.
        if (progress >= _stopValue)
            TakeBarOffStrip();
    });
    // Needed when a long frame ends the glide before the progress reaches _stopValue.
    TakeBarOffStrip();
    // Cleared before the strip jumps back, because TurnPage waits for this flag before it refills
    // the slots.
    _isShiftingContainer = false;

    // By then the slots show the next page, so the jump back is not seen.
    co_await EndOfFrame();
    _skillsLabelsContainer->SetAnchoredPosition(start);
    _targetOffsetX = 0;
}

void UpgradesProgressbarController::PutBarOnStrip()
{
    _mask->SetEnabled(false);
    // Each part is put first in turn, so the background ends up as the first child and the marker
    // directly after it.
    for (const Ref<RectTransform>& part : {_fillImage, _backgraund}) {
        part->SetParent(_skillsLabelsContainer, Keep::LocalPose);
        part->SetAsFirstSibling();
    }
}

void UpgradesProgressbarController::TakeBarOffStrip()
{
    _fillImage->SetParent(_fillImageDefaultParent);
    _backgraund->SetParent(_backgraundDefaultParent);
    _fillImage->SetLocalPosition(_filImageDefaultPosition);
}

} // namespace game
