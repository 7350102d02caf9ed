/*
 * Fills a bar with the unit's rage and starts a rage when it is full during active gameplay. The
 * rage effect attribute marks the rage from its wind-up on and blocks a second start; the shot
 * attribute follows once the skill has a target. When the watched attribute goes, HandleRemoved
 * stops the display and empties the bar. The end of the battle removes both attributes, and
 * disabling resets the value for the next life.
 */
#include "combat/rage/RageAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "battle/field/RageSkillSpawner.h"
#include "battle/flow/GameplayManager.h"
#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr float kWindUpTime = 0.25f;
// Seconds for one tilt of the bar, which makes about 22 tilts a second.
constexpr float kShakeStepTime = 0.045f;

/// Degrees to either side.
float GetRandomRotation()
{
    // The ranges leave out angles within 6 degrees of the middle, so the bar never settles near
    // upright while it shakes.
    return Random::Range(0, 2) == 1 ? Random::Range(6.0f, 13.0f) : Random::Range(-13.0f, -6.0f);
}

} // namespace

REGISTER_TYPES(RageAttributeHandler);

void RageAttributeHandler::Describe(TypeBuilder<RageAttributeHandler>& type)
{
    type.Field("_rageBar", &RageAttributeHandler::_rageBar)
        .Field("_rageFill", &RageAttributeHandler::_rageFill)
        .Field("_rageFull", &RageAttributeHandler::_rageFull)
        .Field("_animators", &RageAttributeHandler::_animators)
        .Field("_comboRageSkill", &RageAttributeHandler::_comboRageSkill)
        .Field("_rageSkillSpawner", &RageAttributeHandler::_rageSkillSpawner)
        .Field("_rageParticles", &RageAttributeHandler::_rageParticles);
}

void RageAttributeHandler::Construct(GameplayManager& gameplayManager)
{
    _gameplayManager = &gameplayManager;
}

void RageAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    // The end of the previous battle hid the bar.
    _rageBar->GetGameObject()->SetActive(true);
    _rageAttribute = _attributable->GetAttribute<VariablesTag, RageAttribute>();
    _rageAttribute->OnValueChanged.Subscribe(this, &RageAttributeHandler::OnRageChangedHandler);
    _gameplayManager->OnGameplayEnded.Subscribe(this, &RageAttributeHandler::DisableRageImageHandler);
}

void RageAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // The checks let the component be disabled before Construct or OnEnable has set these.
    if (_gameplayManager)
        _gameplayManager->OnGameplayEnded.Unsubscribe(this, &RageAttributeHandler::DisableRageImageHandler);
    if (_rageFill)
        _rageFill->SetFillAmount(0);
    if (_rageAttribute) {
        // Unsubscribed before the reset, so setting zero doesn't run the handler during disable.
        _rageAttribute->OnValueChanged.Unsubscribe(this, &RageAttributeHandler::OnRageChangedHandler);
        _rageAttribute->SetValue(0);
    }
}

void RageAttributeHandler::OnRageChangedHandler(float value)
{
    _rageFill->SetFillAmount(value);
    // The value can stay at 1 or above while a rage runs; without the last check, each further
    // change would start another.
    if (value >= 1 && _gameplayManager->GameplayActive() && !IsInRage())
        RageActivate().Forget();
}

void RageAttributeHandler::DisableRageImageHandler()
{
    _rageBar->GetGameObject()->SetActive(false);
    // The battle's end ends a rage too: one that still winds up never fires, and a shot stops at its next strike.
    _attributable->RemoveAttribute<EffectsTag, RageShotEffectAttribute>();
    _attributable->RemoveAttribute<EffectsTag, RageEffectAttribute>();
}

bool RageAttributeHandler::IsInRage() const
{
    return _attributable->ContainAttribute<EffectsTag, RageEffectAttribute>();
}

Async<> RageAttributeHandler::RageActivate()
{
    // Added before the first wait, so rage gained during the wind-up finds a rage already running.
    _attributable->AddAttribute<EffectsTag, RageEffectAttribute>();
    co_await Delay(kWindUpTime);
    // Checks once a frame. The loop ends when a target appears or when the rage is taken away, and
    // the test after it tells the two apart.
    while (IsInRage() && !HasRageSkillTarget())
        co_await NextFrame();
    if (!IsInRage())
        co_return;

    SetUltimatePose(true);
    // Set before the shake starts, because its loop runs only while this is true.
    _rageActive = true;
    StartRageUIAnimation().Forget();
    _rageParticles->Play();
    _attributable->AddAttribute<EffectsTag, RageShotEffectAttribute>();
    if (_comboRageSkill)
        co_await ComboHits();
}

// The skill is fetched on each call, so one that appears during the wait is noticed. No skill
// counts as no target.
bool RageAttributeHandler::HasRageSkillTarget() const
{
    const Ref<Unit> skill = _rageSkillSpawner->RageSkill();
    return skill && skill->GetValueOr<VariablesTag, CombatTargetAttribute>();
}

Async<> RageAttributeHandler::StartRageUIAnimation()
{
    const Ref<Transform> bar = _rageBar->GetTransform();
    _rageFull->GetGameObject()->SetActive(true);
    // Kept before the first tilt, so that HandleRemoved can put the bar back as it was.
    _rageRotation = bar->LocalRotation();
    while (_rageActive) {
        // Held in a field so that HandleRemoved can stop a tilt halfway.
        _uiShakeTween = TweenLocalRotation(bar, Euler(0, 0, GetRandomRotation()), kShakeStepTime).SetEase(Ease::Linear);
        co_await _uiShakeTween;
    }
}

// The skill's magazine capacity gives the number of strikes and its attack rate the seconds
// between them. With 3 and 0.5, strikes come at 0, 0.5 and 1 second, and the method ends at 1.5.
// The watched attribute is checked before each strike, so its removal stops the rest.
Async<> RageAttributeHandler::ComboHits()
{
    const Ref<Unit> skill = _rageSkillSpawner->RageSkill();
    const int count = skill->GetValueOr<CharacteristicsTag, MagazineCapacityAttribute>();
    const float interval = skill->GetValueOr<CharacteristicsTag, AttackRateAttribute>();
    for (int hit = 0; hit < count && Watched(); ++hit) {
        for (const Ref<Animator>& animator : _animators)
            animator->SetTrigger("Ultimate Attack");
        co_await Delay(interval);
    }
}

void RageAttributeHandler::HandleRemoved()
{
    _rageParticles->Stop();
    // Cleared before the tween is killed, so the shake loop ends instead of starting another tilt.
    _rageActive = false;
    _uiShakeTween.Kill();
    _rageFull->GetGameObject()->SetActive(false);
    // The change handler is still subscribed in a normal end of rage, so this also empties the
    // fill.
    _rageAttribute->SetValue(0);
    // Comes after the kill, or the running tilt would turn the bar away again.
    _rageBar->GetTransform()->SetLocalRotation(_rageRotation);
    SetUltimatePose(false);
}

void RageAttributeHandler::SetUltimatePose(bool isShown)
{
    for (const Ref<Animator>& animator : _animators)
        animator->SetBool("Ultimate", isShown);
}

} // namespace game
