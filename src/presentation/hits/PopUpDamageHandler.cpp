/*
 * Shows a picture over a unit when a hit carries the insta-kill or critical attribute, and ignores
 * other hits. HandleHit picks the contract and the roll, Show waits for an instance and places it,
 * and RiseAndFade animates it, then switches it off and releases it. The subscription outlives a
 * disable by a frame, so OnEnable and UnsubscribeNextFrame have to agree on when it ends.
 */
#include "presentation/hits/PopUpDamageHandler.h"

#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/AttackData.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "frame/assets/AssetsManager.h"
#include "interface/effects/FloatingInstances.h"

namespace game {
namespace {

// In degrees.
constexpr float kTilt = 70;
constexpr float kCritRoll = 15;
constexpr float kInstaKillRoll = 8;

constexpr float kStartScale = 0.08f;
constexpr float kEndScale = 0.115f;
constexpr Color kEndColor{1, 0.65f, 0, 1};

// Shares of a picture's lifetime.
constexpr float kGrow = 0.8f;
constexpr float kRise = 0.6f;
constexpr float kFade = 0.5f;

} // namespace

REGISTER_TYPES(PopUpDamageHandler);

void PopUpDamageHandler::Describe(TypeBuilder<PopUpDamageHandler>& type)
{
    type.Field("_damageReceiver", &PopUpDamageHandler::_damageReceiver)
        .Field("_spawnPoint", &PopUpDamageHandler::_spawnPoint)
        .Field("_critContract", &PopUpDamageHandler::_critContract)
        .Field("_instaKillContract", &PopUpDamageHandler::_instaKillContract)
        .Field("_moveY", &PopUpDamageHandler::_moveY)
        .Field("_objectLifetime", &PopUpDamageHandler::_objectLifetime);
}

void PopUpDamageHandler::OnEnable()
{
    _damageReceiver->OnDamageReceived.UnsubscribeAll(this); // it still listens if it was disabled this frame
    _damageReceiver->OnDamageReceived.Subscribe(this, &PopUpDamageHandler::HandleHit);
}

Async<> PopUpDamageHandler::UnsubscribeNextFrame()
{
    // A killing hit may switch the unit off before it is announced.
    co_await NextFrame();
    // If the component was enabled again during the wait, OnEnable has renewed the subscription,
    // and removing it here would leave an active unit deaf to hits.
    if (!IsActiveAndEnabled() && _damageReceiver)
        _damageReceiver->OnDamageReceived.UnsubscribeAll(this);
}

void PopUpDamageHandler::HandleHit(Ref<AttackData> hit)
{
    // Tested first, so a hit with both attributes shows just the insta-kill picture.
    if (hit->ContainAttribute<VariablesTag, InstaKillAttribute>())
        Show(_instaKillContract, kInstaKillRoll).Forget();
    else if (hit->ContainAttribute<VariablesTag, CriticalEffectAttribute>())
        Show(_critContract, kCritRoll).Forget();
}

Async<> PopUpDamageHandler::Show(ImageContract contract, float maxRoll)
{
    // Settled before the wait below, so the picture appears where the unit was when it was hit.
    // The spawn point gives x and z, and this component's own transform the height.
    const Vector3 position = WithY(_spawnPoint->Position(), GetTransform()->Position().y);
    const Quaternion rotation = Euler(kTilt, 0, Random::Range(-maxRoll, maxRoll));
    const Ref<ImageInstance> instance = co_await _assetsManager->GetAsset<ImageInstance>(contract);
    if (!instance)
        co_return;
    _assetsManager->EnqueueContract(contract);
    instance->GetTransform()->SetPositionAndRotation(position, rotation);
    RiseAndFade(instance);
}

void PopUpDamageHandler::RiseAndFade(Ref<ImageInstance> instance) const
{
    const Ref<Graphic> image = instance->GetImage();
    const Ref<Transform> picture = image->GetTransform();
    // The tweens below name end values only, so they start from what is set here.
    image->SetColor(Color::White());
    picture->SetLocalPosition(kZero);
    picture->SetLocalScale(Vector3(kStartScale));

    // The fade comes last, so that it has the say on the alpha.
    const float life = _objectLifetime;
    // With a life of 1 second, colour and scale run from 0 to 0.8, the rise from 0 to 0.6 and the
    // fade from 0.5 to 1. Colour and fade thus overlap from 0.5 to 0.8.
    Sequence(instance)
        .Append(TweenProperty(image, &Graphic::GetColor, &Graphic::SetColor, kEndColor, kGrow * life))
        .Join(TweenScale(picture, kEndScale, kGrow * life).SetEase(Ease::OutQuad))
        .Join(TweenLocalPositionAxis(picture, 1, _moveY, kRise * life).SetEase(Ease::OutQuad))
        .Insert((1 - kFade) * life, TweenFade(image, 0, kFade * life).SetEase(Ease::InQuad))
        .OnComplete([instance] {
            instance->GetGameObject()->SetActive(false);
            instance->Release();
        });
}

} // namespace game
