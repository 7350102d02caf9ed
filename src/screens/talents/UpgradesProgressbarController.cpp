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
    for (float elapsed = 0; owner && elapsed < duration; elapsed += Time::UnscaledDeltaTime()) {
        show(glm::smoothstep(0.0f, duration, elapsed));
        co_await NextFrame();
    }
}

} // namespace

REGISTER_TYPES(UpgradesProgressbarController);

void UpgradesProgressbarController::Describe(TypeBuilder<UpgradesProgressbarController>& type)
{
    type.Field("skillsLabelsContainer", &UpgradesProgressbarController::skillsLabelsContainer)
        .Field("backgraund", &UpgradesProgressbarController::backgraund)
        .Field("mask", &UpgradesProgressbarController::mask)
        .Field("shiftDuration", &UpgradesProgressbarController::shiftDuration)
        .Field("fillImage", &UpgradesProgressbarController::fillImage)
        .Field("subContainer1", &UpgradesProgressbarController::subContainer1)
        .Field("subContainer2", &UpgradesProgressbarController::subContainer2)
        .Field("stopValue", &UpgradesProgressbarController::stopValue);
}

void UpgradesProgressbarController::InitPaths(const TalentsManager& talentsManager)
{
    if (std::exchange(_pathsFilled, true))
        return;
    // Past the first page the bar comes in from beyond the screen's edge.
    if (talentsManager.GetCurrentLevel() > kLastLevelOfFirstPage) {
        backgraund->SetAnchoredPosition(backgraund->AnchoredPosition() - Vector2(RootCanvasWidth(*this), 0));
        mask->SetEnabled(false);
    }
    _filImageDefaultPosition = fillImage->LocalPosition();
    _fillImageDefaultParent = fillImage->Parent();
    _backgraundDefaultParent = backgraund->Parent();
    _targetOffsetX = talentsManager.ProgressBarOffset();
    fillImage->SetLocalPosition(FillTarget());
    _fullPath1 = glm::distance(subContainer1->LocalPosition(), _filImageDefaultPosition);
    _fullPath2 = glm::distance(subContainer1->LocalPosition(), subContainer2->LocalPosition());
}

void UpgradesProgressbarController::MoveProgressFill(TalentsManager& talentsManager)
{
    const int steps = talentsManager.GetStepsAmount();
    if (steps <= 0)
        return;
    _targetOffsetX += (talentsManager.IsFirstTalentReached() ? _fullPath2 : _fullPath1) / static_cast<float>(steps);
    talentsManager.UpdateProgressBarOffset(_targetOffsetX);
    MoveFill().Forget();
}

Async<> UpgradesProgressbarController::MoveFill()
{
    _isMovingFill = true;
    const Vector3 start = fillImage->LocalPosition();
    const Vector3 target = FillTarget();
    co_await Glide(this, kFillTime,
                   [=, this](float progress) { fillImage->SetLocalPosition(glm::mix(start, target, progress)); });
    fillImage->SetLocalPosition(target);
    _isMovingFill = false;
}

Async<> UpgradesProgressbarController::SlideStrip()
{
    _isShiftingContainer = true;
    const Vector2 start = skillsLabelsContainer->AnchoredPosition();
    const Vector2 shift(-RootCanvasWidth(*this), 0);
    PutBarOnStrip();
    co_await Glide(this, shiftDuration, [=, this](float progress) {
        skillsLabelsContainer->SetAnchoredPosition(start + shift * progress);
        if (progress >= stopValue)
            TakeBarOffStrip();
    });
    TakeBarOffStrip();
    _isShiftingContainer = false;

    // By then the slots show the next page, so the jump back is not seen.
    co_await EndOfFrame();
    skillsLabelsContainer->SetAnchoredPosition(start);
    _targetOffsetX = 0;
}

void UpgradesProgressbarController::PutBarOnStrip()
{
    mask->SetEnabled(false);
    for (const Ref<RectTransform>& part : {fillImage, backgraund}) {
        part->SetParent(skillsLabelsContainer, Keep::LocalPose);
        part->SetAsFirstSibling();
    }
}

void UpgradesProgressbarController::TakeBarOffStrip()
{
    fillImage->SetParent(_fillImageDefaultParent);
    backgraund->SetParent(_backgraundDefaultParent);
    fillImage->SetLocalPosition(_filImageDefaultPosition);
}

} // namespace game
