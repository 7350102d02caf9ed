/*
 * Shows each hit on the player in several ways at once: a game event, a scale punch, a red number,
 * a camera shake, an animation trigger and a burst of particles. Everything starts from the damage
 * receiver's event, which is heard only while this component is enabled. The particles run in a
 * coroutine of their own, which a newer hit restarts.
 */
#include "presentation/hits/PlayerVisualizeDamageReceiver.h"

#include "attributes/values/Characteristics.h"
#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/units/Unit.h"
#include "combat/damage/DamageReceivers.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "frame/events/EventsManager.h"
#include "presentation/cameras/CameraShaker.h"
#include "screens/health/PopUpTextController.h"

namespace game {
namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchTime = 0.15f; // seconds each way

} // namespace

REGISTER_TYPES(PlayerVisualizeDamageReceiver);

void PlayerVisualizeDamageReceiver::Describe(TypeBuilder<PlayerVisualizeDamageReceiver>& type)
{
    type.Field("_player", &PlayerVisualizeDamageReceiver::_player)
        .Field("_simpleDamageReceiver", &PlayerVisualizeDamageReceiver::_simpleDamageReceiver)
        .Field("_animator", &PlayerVisualizeDamageReceiver::_animator)
        .Field("_damageParticles", &PlayerVisualizeDamageReceiver::_damageParticles)
        .Field("_popUpTextController", &PlayerVisualizeDamageReceiver::_popUpTextController)
        .Field("_particleDuration", &PlayerVisualizeDamageReceiver::_particleDuration);
}

void PlayerVisualizeDamageReceiver::Construct(EventsManager& eventsManager, GameplayManager& gameplayManager)
{
    _eventsManager = &eventsManager;
    _gameplayManager = &gameplayManager;
}

void PlayerVisualizeDamageReceiver::OnEnable()
{
    _simpleDamageReceiver->OnDamageReceived.Subscribe(this, &PlayerVisualizeDamageReceiver::HandleDamageReceived);
    // Reset so that the next battle can show its own last hit.
    _lastDamageShown = false;
}

void PlayerVisualizeDamageReceiver::OnDisable()
{
    _simpleDamageReceiver->OnDamageReceived.UnsubscribeAll(this);
}

// While the battle is active the flag is not touched. After it ends, the first hit finds false,
// sets it to true and is shown; the second finds true and returns before any feedback.
void PlayerVisualizeDamageReceiver::HandleDamageReceived(Ref<AttackData> hit)
{
    // The killing hit has already ended the battle, and is the last one shown.
    if (!_gameplayManager->GameplayActive() && std::exchange(_lastDamageShown, true))
        return;
    _eventsManager->Fire(BabyGetDamage{});

    const Ref<Transform> figure = _animator->GetTransform();
    // The second tween starts after the first: up to 1.2 in 0.15 s and back to 1 in another 0.15
    // s, 0.3 s in all.
    Sequence(this).Append(TweenScale(figure, kPunchScale, kPunchTime)).Append(TweenScale(figure, 1.0f, kPunchTime));
    // Damage of 12 appears as "-12".
    _popUpTextController->ShowText(fmt::format("-{}", hit->GetValueOr<DynamicsTag, DamageAttribute>()), {1, 0, 0, 1});
    if (const Ref<CameraShaker> shaker = CameraShaker::Instance())
        shaker->Shake();
    _animator->SetTrigger("Damage");
    // Restarting the token cancels the previous run, so its pending Stop cannot cut the new burst
    // short. With a duration of 0.5 s and hits at 0 and 0.3 s, the particles stop about 0.8 s
    // after the first hit, not at 0.5 s.
    PlayParticles(_cancellationTokenSource.Restart(EnabledToken())).Forget();
}

Async<> PlayerVisualizeDamageReceiver::PlayParticles(CancellationToken token)
{
    co_await NextFrame(token);
    _damageParticles->Play();
    // Disabling the component cancels this wait as well, and then the Stop below is not reached.
    co_await Delay(_particleDuration, token);
    if (!_player->IsDead())
        _damageParticles->Stop();
}

} // namespace game
