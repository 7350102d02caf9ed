/*
 * Switches the target's collider on one frame after the target is enabled, and off as soon as it
 * is disabled; a target without a collider skips both.
 */
#include "combat/targets/CombatTarget.h"

#include "combat/damage/IDamageReceiver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER_TYPES(CombatTarget);

void CombatTarget::Describe(TypeBuilder<CombatTarget>& type)
{
    type.Field("_attributable", &CombatTarget::_attributable)
        .Field("_transform", &CombatTarget::_transform)
        .Field("_center", &CombatTarget::_center)
        .Field("_priority", &CombatTarget::_priority)
        .Field("_radius", &CombatTarget::_radius)
        .Field("_damageReceiver", &CombatTarget::_damageReceiver)
        .Field("_collider", &CombatTarget::_collider)
        .Field("_renderer", &CombatTarget::_renderer);
}

void CombatTarget::OnEnable()
{
    if (_collider)
        EnableColliderNextFrame().Forget();
}

void CombatTarget::OnDisable()
{
    if (_collider)
        _collider->SetEnabled(false);
}

Async<> CombatTarget::EnableColliderNextFrame()
{
    // The token ends the wait if the target is disabled within that frame; otherwise the collider
    // would come on after OnDisable had switched it off.
    co_await NextFrame(EnabledToken());
    _collider->SetEnabled(true);
}

} // namespace game
