/*
 * Creates a burst of icons, pops them up and flies them to a target. Initialize makes and places
 * the icons and starts PopUpAnimation, which fades and scales them in, sends each one off with
 * Move and waits until all have called back. It then fires CurrencyAnimationEndedEvent and
 * deactivates the burst, whose OnDisable destroys the icons and raises OnReleased. A reused burst
 * therefore starts with an empty list.
 */
#include "screens/currency/CurrencyAnimation.h"

#include "battle/events/GameEvents.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/events/EventsManager.h"

namespace game {

namespace {

constexpr int kMostIcons = 10;
constexpr float kPopDuration = 0.5f;
constexpr float kFlightDuration = 0.5f;
constexpr float kFlightSpread = 0.1f;

} // namespace

REGISTER_TYPES(CurrencyImage, CurrencyAnimation);

void CurrencyImage::Describe(TypeBuilder<CurrencyImage>& type)
{
    type.Field("_rect", &CurrencyImage::_rect).Field("_image", &CurrencyImage::_image);
}

void CurrencyImage::Initialize(std::shared_ptr<Sprite> value, Vector3 targetPosition)
{
    _image->SetSprite(std::move(value));
    _targetPosition = targetPosition;
}

void CurrencyImage::Move(std::function<void()> callBack)
{
    const float duration = kFlightDuration + Random::Range(-kFlightSpread, kFlightSpread);
    // The start is captured when the flight begins, after the icon has been placed. The tween is
    // linear because SmoothStep does the easing: a quarter of the time covers about 0.16 of the
    // way.
    const auto fly = [this, start = _rect->Position()](float progress) {
        _rect->SetPosition(start + (_targetPosition - start) * SmoothStep(0, 1, progress));
    };
    TweenFromTo(this, 0.0f, 1.0f, duration, fly).SetEase(Ease::Linear).SetUnscaled().OnComplete([this, callBack] {
        // Only the image is switched off; the icon object stays until the whole burst is disabled,
        // as the others may still be flying.
        _image->SetEnabled(false);
        callBack();
    });
}

void CurrencyImage::OnEnable()
{
    _image->SetEnabled(true);
    _rect->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    _speed = Random::Range(30.0f, 50.0f);
    // The random sign lets icons spin either way at 30 to 50 degrees a second.
    _speed *= Sign(Random::Range(-1.0f, 1.0f));
}

void CurrencyImage::Update()
{
    _rect->Rotate({0, 0, _speed * Time::UnscaledDeltaTime()});
}

void CurrencyAnimation::Describe(TypeBuilder<CurrencyAnimation>& type)
{
    type.Field("_currencyImageTemplate", &CurrencyAnimation::_currencyImageTemplate)
        .Field("_canvasGroup", &CurrencyAnimation::_canvasGroup)
        .Field("_animationCurve", &CurrencyAnimation::_animationCurve);
}

void CurrencyAnimation::Initialize(std::shared_ptr<Sprite> sprite, int amount, Ref<Transform> startTransform,
                                   Vector3 targetPosition, EventsManager& eventsManager)
{
    // The other overload creates the icons and starts the animation with every icon at the zero
    // point; the loop below then scatters them. For a burst 400 wide, each axis gets an offset
    // between -100 and 100.
    Initialize(std::move(sprite), amount, startTransform, targetPosition, Vector2(), eventsManager);
    const float reach = RectOf(*this).Size().x / 4;
    for (const Ref<CurrencyImage>& icon : _currencyImagesList)
        Place(*icon, startTransform, {Random::Range(-reach, reach), Random::Range(-reach, reach)});
}

void CurrencyAnimation::Initialize(std::shared_ptr<Sprite> sprite, int amount, Ref<Transform> startTransform,
                                   Vector3 targetPosition, Vector2 spawnPosition, EventsManager& eventsManager)
{
    CreateIcons(sprite, amount, targetPosition);
    for (const Ref<CurrencyImage>& icon : _currencyImagesList)
        Place(*icon, startTransform, spawnPosition);
    PopUpAnimation(&eventsManager).Forget();
}

void CurrencyAnimation::OnDisable()
{
    // Icons that are already gone are skipped. OnReleased comes last, so whoever takes the burst
    // back gets it without icons.
    for (; !_currencyImagesList.empty(); _currencyImagesList.pop_back()) {
        if (const Ref<CurrencyImage> icon = _currencyImagesList.back())
            Destroy(icon->GetGameObject());
    }
    OnReleased.Raise(*this);
}

void CurrencyAnimation::CreateIcons(const std::shared_ptr<Sprite>& sprite, int amount, Vector3 targetPosition)
{
    // An amount of 3 makes 3 icons and 250 makes 10. Zero or less makes none, and the burst still
    // runs to its end and fires its event.
    for (int i = 0; i < std::min(amount, kMostIcons); ++i) {
        _currencyImagesList.push_back(_currencyImageTemplate.Instantiate(GetTransform()));
        _currencyImagesList.back()->Initialize(sprite, targetPosition);
    }
}

void CurrencyAnimation::Place(CurrencyImage& icon, Ref<Transform> startTransform, Vector2 position)
{
    // The position is meant in the space of startTransform, so the icon becomes its child while
    // the position is set and then returns under the burst.
    icon.GetRect()->SetParent(startTransform, Keep::LocalPose);
    icon.GetRect()->SetAnchoredPosition(position);
    icon.GetRect()->SetParent(GetTransform());
}

Async<> CurrencyAnimation::PopUpAnimation(Ref<EventsManager> eventsManager)
{
    const CancellationToken token = EnabledToken();
    for (float elapsed = 0; elapsed < kPopDuration; elapsed += Time::UnscaledDeltaTime()) {
        const float progress = SmoothStep(0, 1, elapsed / kPopDuration);
        ShowPop(progress, _animationCurve.Evaluate(progress));
        co_await NextFrame(token);
    }
    // The loop stops at the first elapsed time of 0.5 or more without showing it, so the full size
    // and opacity are set here.
    ShowPop(1, 1);

    // Reset before any icon moves, because a reused burst still holds the count of its last
    // flight.
    _moveCompleteCount = 0;
    for (const Ref<CurrencyImage>& icon : _currencyImagesList)
        icon->Move([this] { ++_moveCompleteCount; });
    co_await WaitUntil([this] { return _moveCompleteCount >= std::ssize(_currencyImagesList); }, token);

    // Fired before the deactivation, which clears the icons and gives the burst back.
    eventsManager->Fire<CurrencyAnimationEndedEvent>();
    GetGameObject()->SetActive(false);
}

void CurrencyAnimation::ShowPop(float alpha, float scale)
{
    _canvasGroup->SetAlpha(alpha);
    for (const Ref<CurrencyImage>& icon : _currencyImagesList)
        icon->GetRect()->SetLocalScale(kOne * scale);
}

} // namespace game
