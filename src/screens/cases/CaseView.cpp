/*
 * Shows a level's case, draws attention to it while it can be opened, and opens it on a click.
 * Initialize sets the picture and, for an available case, grows the glow and starts an endless
 * shake. Open takes the availability away first, collects the rewards from the cases manager, and
 * lets icons fly for the items among them. Listeners hear of the opening after the icons and a
 * closing delay. Disabling the view ends its tweens.
 */
#include "screens/cases/CaseView.h"

#include "economy/cases/CasesManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "engine/Core.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kGlowGrowTime = 0.2f;

constexpr int kShakes = 3;
// One shake swings to one side, back, to the other side and back, ending upright so that the next
// can follow without a jump. Three shakes of four swings at 0.1 s take 1.2 s; with the pause a
// round lasts 3.7 s.
constexpr float kShakeAngles[] = {6, 0, -6, 0};
constexpr float kSwingTime = 0.1f;
constexpr float kPauseBetweenShakes = 2.5f;

constexpr int kIconsPerReward = 10;
// Ten icons at this interval take 0.35 s for each reward.
constexpr float kIconInterval = 0.035f;
constexpr float kIconSpread = 0.7f;

/// A canvas of its own lifts a graphic out of the masks above it.
void SetMaskable(GameObject& graphic, bool isMaskable)
{
    // A canvas already there is kept, so asking twice for an unmasked graphic adds just one.
    const Ref<Canvas> canvas = graphic.GetComponent<Canvas>();
    if (isMaskable)
        DestroyComponent(canvas);
    else if (!canvas)
        graphic.AddComponent<Canvas>();
}

} // namespace

REGISTER_TYPES(CaseView);

void CaseView::Describe(TypeBuilder<CaseView>& type)
{
    type.Field("_glowEffect", &CaseView::_glowEffect)
        .Field("_chestImage", &CaseView::_chestImage)
        .Field("_levelText", &CaseView::_levelText)
        .Field("_closed", &CaseView::_closed)
        .Field("_opened", &CaseView::_opened)
        .Field("_animationDuration", &CaseView::_animationDuration);
}

void CaseView::Construct(CasesManager& casesManager, InventoriesManager& inventoriesManager)
{
    _casesManager = &casesManager;
    _inventoriesManager = &inventoriesManager;
}

void CaseView::Initialize(int level, bool available, bool isOpened)
{
    _level = level;
    _levelText->SetText(fmt::format("Lv.{}", level));
    // An opened case is not available, whatever the caller passes.
    _isAvailable = available && !isOpened;
    _chestImage->SetSprite(isOpened ? _opened : _closed);
    if (!_isAvailable) {
        StopShaking();
        return;
    }

    // A glow already on is left alone, so a repeated Initialize does not make it grow again. The
    // scale is set to zero before the glow is switched on, lest it flash at full size.
    if (!_glowEffect->GetGameObject()->IsActiveSelf()) {
        _glowEffect->GetTransform()->SetLocalScale(kZero);
        TweenScale(_glowEffect->GetTransform(), 1.0f, kGlowGrowTime);
        EnableGlow(true);
    }
    StartShakeLoop();
}

void CaseView::EnableGlow(bool value, std::optional<bool> isMaskable)
{
    _glowEffect->GetGameObject()->SetActive(value);
    if (isMaskable)
        SetMaskable(*_glowEffect->GetGameObject(), *isMaskable);
}

void CaseView::StartShakeLoop()
{
    // The loop has no end of its own, so an active tween means that the chest is already shaking,
    // and a second one would fight over its rotation.
    if (_shakeTween.IsActive())
        return;
    const Ref<Transform> chest = _chestImage->GetTransform();
    chest->SetLocalRotation(kIdentity);

    const Sequence shake(this);
    for (int i = 0; i < kShakes; ++i) {
        for (const float angle : kShakeAngles)
            shake.Append(TweenLocalRotation(chest, Euler(0, 0, angle), kSwingTime).SetEase(Ease::InOutSine));
    }
    _shakeTween = shake.AppendInterval(kPauseBetweenShakes).SetLoops(kLoopForever);
}

Async<> CaseView::Open()
{
    // The flag falls before the rewards are drawn, so a double click opens the case once. A locked
    // or opened case stops here too.
    if (!std::exchange(_isAvailable, false))
        co_return;
    _isAnimationRun = true;
    StopShaking();
    _chestImage->SetSprite(_opened);
    EnableGlow(false);

    std::vector<Async<>> spills;
    for (const auto& reward : _casesManager->OpenLevelingCase(_level)) {
        // Rewards that are no items are paid as well but send out no icons.
        if (const auto item = Cast<ItemReward>(reward))
            spills.push_back(Spill(item->ItemId()));
    }
    // The spills are awaited together, so with a duration of 0.5 s the event comes about 0.85 s
    // after the click, even for several items.
    co_await WhenAll(std::move(spills));
    co_await Delay(_animationDuration);

    _isAnimationRun = false;
    OnCaseOpened.Raise(*this);
}

void CaseView::PointerClick(const InputData& data)
{
    UiElement::PointerClick(data);
    Open().Forget();
}

void CaseView::OnDisable()
{
    UiElement::OnDisable();
    _isAnimationRun = false;
    // Finishing the tween leaves the glow at full scale; cut off halfway it would stay small, as
    // Initialize does not grow a glow that is on.
    if (_glowEffect)
        KillTweens(_glowEffect->GetTransform(), Finish::Yes);
    if (_chestImage)
        StopShaking();
}

void CaseView::StopShaking()
{
    _shakeTween.Kill();
    // A tween killed in mid-swing leaves the chest tilted, so it is set upright by hand.
    _chestImage->GetTransform()->SetLocalRotation(kIdentity);
}

/// Only for show: the case has already paid.
Async<> CaseView::Spill(std::string itemId)
{
    // The id is a copy, since this goes on after the loop over the rewards in Open has ended.
    for (int i = 0; i < kIconsPerReward; ++i) {
        co_await Delay(kIconInterval);
        const Vector3 position = GetTransform()->Position() + Random::InsideUnitSphere() * kIconSpread;
        _inventoriesManager->AddItemPosition(itemId, 1, position, false);
    }
}

} // namespace game
