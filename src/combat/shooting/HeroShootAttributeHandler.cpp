/*
 * Fires a hero's ordinary attacks, ranged or as a melee sweep. Each attack plays the animation,
 * adds to the rage meter, renews the fighting stance and then waits for the next one, with a short
 * gap if a double shot is due. The ranged version launches a projectile after a wind-up; the melee
 * one deals its damage at once. Both do nothing during a rage, when the rage skill does the
 * shooting.
 */
#include "combat/shooting/HeroShootAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "battle/passives/PassivesSkillsController.h"
#include "battle/units/Unit.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/targets/CombatTarget.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

REGISTER_TYPES(HeroShootAttributeHandler, MeleeShootAttributeHandler);

void HeroShootAttributeHandler::Describe(TypeBuilder<HeroShootAttributeHandler>& type)
{
    type.Field("_characterAnimators", &HeroShootAttributeHandler::_characterAnimators)
        .Field("_disableAgroTime", &HeroShootAttributeHandler::_disableAgroTime)
        .Field("_animationDuration", &HeroShootAttributeHandler::_animationDuration)
        .Field("_doubleShotMultiplier", &HeroShootAttributeHandler::_doubleShotMultiplier);
}

void HeroShootAttributeHandler::Awake()
{
    ShootAttributeHandler::Awake();
    _passivesSkillsController = _dataManager->GetData<PassivesSkillsController>(PassivesSkillsController::kDataKey);
    NoteBaseAttackRate().Forget();
}

Async<> HeroShootAttributeHandler::NoteBaseAttackRate()
{
    // The unit's data arrives after it wakes.
    co_await NextFrame();
    _baseAttackRate = AttackRate();
}

Async<> HeroShootAttributeHandler::Shoot()
{
    // Checked only here, so a rage that begins during the wind-up does not stop this shot.
    if (IsRaging())
        co_return;

    const Vector3 firstAimPoint = Target()->CenterPosition();
    PlayAttack();
    co_await Delay(_animationDuration / _speedMultiplier);

    // Taken after the wind-up and before the launch, so the attack rate also covers the time that
    // the spawn takes.
    const double shotTime = Time::Elapsed();
    // Comes before the launch, so the meter does not wait for the projectile to spawn.
    GainRage();
    co_await Launch(MuzzlePosition(), AimPointOr(firstAimPoint));
    TryDisableAgro();
    co_await WaitForNextShot(shotTime);
}

bool HeroShootAttributeHandler::IsRaging() const
{
    return _attributable->ContainAttribute<EffectsTag, RageEffectAttribute>();
}

void HeroShootAttributeHandler::PlayAttack()
{
    // The attack rate is an interval: if it falls from 1 s to 0.5 s, the animation runs twice as
    // fast and the wind-up of 0.25 s takes 0.125 s.
    _speedMultiplier = _baseAttackRate / AttackRate();
    for (const Ref<Animator>& animator : _characterAnimators) {
        animator->SetSpeed(_speedMultiplier);
        animator->SetBool("Agro", true);
        animator->SetTrigger("Attacking");
    }
}

void HeroShootAttributeHandler::GainRage()
{
    const Ref<RageAttribute> rage = _attributable->GetAttribute<VariablesTag, RageAttribute>();
    const float step = _attributable->GetValueOr<CharacteristicsTag, RageStepAttribute>();
    // The passive's multiplier is a percentage added on top of the plain step: with 20 and a step
    // of 0.1, the meter gains 0.02 and then 0.1.
    if (_passivesSkillsController)
        rage->IncreaseValue(_passivesSkillsController->GetMultiplier<RageStepAttribute>() * 0.01f * step);
    rage->IncreaseValue(step);
}

void HeroShootAttributeHandler::TryDisableAgro()
{
    // A countdown above 0 means that DisableAgro is already running, so refilling the time is
    // enough and no second loop is started. With 3 s and shots at 0 and 2 s, the stance ends at
    // about 5 s.
    const bool isCountingDown = _currentDisableAgro > 0;
    _currentDisableAgro = _disableAgroTime;
    if (!isCountingDown)
        DisableAgro().Forget();
}

Async<> HeroShootAttributeHandler::DisableAgro()
{
    do {
        co_await NextFrame();
        _currentDisableAgro -= Time::DeltaTime();
    } while (_currentDisableAgro > 0);

    for (const Ref<Animator>& animator : _characterAnimators) {
        // Frames have passed since the attack, so an animator that is null by now is skipped.
        if (animator)
            animator->SetBool("Agro", false);
    }
}

Async<> HeroShootAttributeHandler::WaitForNextShot(double shotTime)
{
    // Alternates while the passive is held: the first shot sets the flag and the second clears it.
    // At an attack rate of 1 s and a multiplier of 0.25, the second shot follows after 0.25 s, and
    // then comes a normal wait. Without the passive the flag stays false.
    _isSecondShotDue = !_isSecondShotDue && _passivesSkillsController &&
                       _passivesSkillsController->ContainAttribute<EffectsTag, DoubleShotAttribute>();
    if (_isSecondShotDue)
        co_await Delay(AttackRate() * _doubleShotMultiplier);
    else
        co_await WaitAttackRate(shotTime);
}

void MeleeShootAttributeHandler::Describe(TypeBuilder<MeleeShootAttributeHandler>& type)
{
    type.Field("_transformForward", &MeleeShootAttributeHandler::_transformForward)
        .Field("_simpleDamageProvider", &MeleeShootAttributeHandler::_simpleDamageProvider)
        .Field("_particleSystem", &MeleeShootAttributeHandler::_particleSystem)
        .Field("_detectionMask", &MeleeShootAttributeHandler::_detectionMask);
}

Async<> MeleeShootAttributeHandler::Shoot()
{
    if (IsRaging())
        co_return;

    const double shotTime = Time::Elapsed();
    PlayAttack();
    // There is no wind-up, and rage is gained even if the sweep hits nobody.
    TryTakeDamage();
    TryDisableAgro();
    GainRage();
    co_await WaitForNextShot(shotTime);
}

void MeleeShootAttributeHandler::TryTakeDamage()
{
    const Vector3 origin = _transformForward->Position();
    const Vector3 forward = _transformForward->Forward();
    const float reach = _attributable->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>();
    // The angle is measured from the forward axis, so a cone of 90 degrees reaches 45 to either
    // side.
    const float halfAngle = _attributable->GetValueOr<CharacteristicsTag, ConeAngleAttribute>() / 2;

    auto victims = CombatTargetsProvider::GetDamageReceivers(origin, reach, _detectionMask);
    // Receivers whose target is not a unit are dropped first, since the angle needs the unit's
    // position. Height counts too, because the direction is not flattened.
    std::erase_if(victims, [&](const Ref<IDamageReceiver>& receiver) {
        const Ref<Unit> unit = Cast<Unit>(receiver->Target());
        return !unit || Angle(forward, unit->GetTransform()->Position() - origin) > halfAngle;
    });

    _particleSystem->Play();
    for (const Ref<IDamageReceiver>& victim : victims)
        _simpleDamageProvider->ProvideDamage(victim);
}

} // namespace game
