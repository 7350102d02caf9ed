/*
 * Spawns a floating text, lets it rise and fade, and returns it to its pool. Spawn waits for an
 * instance and resets what an earlier use has left on it, then RiseAndFade starts two independent
 * tweens. The end of the fade is what puts the instance away, so the rise has to be over by then.
 */
#include "screens/health/PopUpTextController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/assets/AssetsManager.h"
#include "interface/effects/FloatingInstances.h"

namespace game {

namespace {

constexpr Vector3 kTilt{70, 0, 0};

// Shares of a text's lifetime.
constexpr float kRise = 0.8f;
constexpr float kOpaque = 0.35f;

} // namespace

REGISTER_TYPES(PopUpTextController);

void PopUpTextController::Describe(TypeBuilder<PopUpTextController>& type)
{
    type.Field("_contract", &PopUpTextController::_contract)
        .Field("_spawnPoint", &PopUpTextController::_spawnPoint)
        .Field("_moveY", &PopUpTextController::_moveY)
        .Field("_objectLifetime", &PopUpTextController::_objectLifetime);
}

Async<> PopUpTextController::Spawn(std::string text, Color color)
{
    // Takes x and z from the spawn point and the height from this object. It is read before the
    // wait, so the text appears where the unit was when it was asked for.
    const Vector3 position = WithY(_spawnPoint->Position(), GetTransform()->Position().y);
    const Ref<TextInstance> instance = co_await _assetsManager->GetAsset<TextInstance>(_contract);
    if (!instance)
        co_return;
    _assetsManager->EnqueueContract(_contract);
    instance->GetTransform()->SetPositionAndRotation(position, Euler(kTilt));
    // The rise moves the label inside the instance, so a reused instance comes with its label
    // still raised.
    instance->GetText()->GetTransform()->SetLocalPosition(kZero);
    instance->GetText()->SetText(std::move(text));
    instance->GetText()->SetColor(color);
    // Nothing to rise by: the number goes back to its pool rather than stay where it appeared.
    if (!AsRect(instance->GetText()->GetTransform())) {
        PutAway(*instance);
        co_return;
    }
    RiseAndFade(instance);
}

void PopUpTextController::RiseAndFade(Ref<TextInstance> instance) const
{
    const Ref<Graphic> label = instance->GetText();
    TweenLocalPositionAxis(label->GetTransform(), 1, _moveY, kRise * _objectLifetime).SetEase(Ease::OutQuad);

    const Ref<CanvasGroup> group = instance->FadeGroup();
    // An earlier fade left the group at 0, and setting the label's colour does not undo that.
    if (group)
        group->SetAlpha(1);
    // With a lifetime of 5 seconds the text stays opaque for 1.75 and fades for 3.25, ending at 5;
    // the rise takes 4 and so ends first.
    const float fadeTime = (1 - kOpaque) * _objectLifetime;
    const Tween fade = group ? TweenFade(group, 0, fadeTime) : TweenFade(label, 0, fadeTime);
    // PutAway is static, so the callback holds on to the instance and needs nothing from the
    // controller.
    fade.SetEase(Ease::InQuad).SetDelay(kOpaque * _objectLifetime).OnComplete([instance] { PutAway(*instance); });
}

void PopUpTextController::PutAway(TextInstance& instance)
{
    // Hidden before it is released, so that it goes back to the pool inactive.
    instance.GetGameObject()->SetActive(false);
    instance.Release();
}

} // namespace game
