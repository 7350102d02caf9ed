/*
 * Updates small widgets when the upgrade named by their _key gains a level. The base class
 * subscribes to OnUpgraded while enabled and filters by key, and each subclass does its visible
 * work in UpdateState. The two text displays also call UpdateState on being enabled, since a level
 * may have risen while they were not listening. The effect display leaves that out, so enabling it
 * again does not replay the effect.
 */
#include "screens/upgrades/UpgradeDisplays.h"

#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "screens/upgrades/UpgradeViews.h"

namespace game {

REGISTER_TYPES(UpgradeDisplay, UpgradeLevelDisplay, DamageDisplay, UpgradeFVXDisplay);

void UpgradeDisplay::Describe(TypeBuilder<UpgradeDisplay>& type)
{
    type.Field("_key", &UpgradeDisplay::_key);
}

void UpgradeDisplay::Construct(UpgradeManager& upgradeManager)
{
    _upgradeManager = &upgradeManager;
}

void UpgradeLevelDisplay::Describe(TypeBuilder<UpgradeLevelDisplay>& type)
{
    type.Field("_amountText", &UpgradeLevelDisplay::_amountText).Field("_prefix", &UpgradeLevelDisplay::_prefix);
}

void DamageDisplay::Describe(TypeBuilder<DamageDisplay>& type)
{
    type.Field("_amountText", &DamageDisplay::_amountText).Field("_baseDamage", &DamageDisplay::_baseDamage);
}

void DamageDisplay::Construct(TalentsManager& talentsManager)
{
    _talentsManager = &talentsManager;
}

void UpgradeFVXDisplay::Describe(TypeBuilder<UpgradeFVXDisplay>& type)
{
    type.Field("_particleSystem", &UpgradeFVXDisplay::_particleSystem)
        .Field("_animation", &UpgradeFVXDisplay::_animation);
}

void UpgradeDisplay::OnEnable()
{
    _upgradeManager->OnUpgraded.Subscribe(this, &UpgradeDisplay::OnLevelUpraded);
}

void UpgradeDisplay::OnDisable()
{
    UiElement::OnDisable();
    _upgradeManager->OnUpgraded.Unsubscribe(this, &UpgradeDisplay::OnLevelUpraded);
}

void UpgradeDisplay::OnLevelUpraded(const std::string& id)
{
    if (id == _key)
        UpdateState();
}

void UpgradeLevelDisplay::OnEnable()
{
    UpdateState();
    UpgradeDisplay::OnEnable();
}

void UpgradeLevelDisplay::UpdateState()
{
    // The format puts the space in, so the prefix needs none: "level" at level 3 reads "level 3".
    _amountText->SetText(fmt::format("{} {}", _prefix, _upgradeManager->GetUpgradeLevel(_key)));
}

void DamageDisplay::OnEnable()
{
    UpdateState();
    UpgradeDisplay::OnEnable();
}

void DamageDisplay::UpdateState()
{
    // The promise is what the next step gives, rounding and all.
    const auto base = static_cast<float>(_baseDamage);
    // The damage follows the talent level and not the level of _key, which merely decides when
    // this display is refreshed.
    const int level = _talentsManager->GetCurrentLevel();
    // The gain is the difference of two full results. If the calls give 110 now and 121 for the
    // next level, the text shows 110 with a gain of 11.
    const int damage = _talentsManager->GetGeneralDamage(base, level);
    _amountText->SetText(WithGain(damage, _talentsManager->GetGeneralDamage(base, level + 1) - damage));
}

void UpgradeFVXDisplay::UpdateState()
{
    _particleSystem->Play();
    _animation->Play();
}

} // namespace game
