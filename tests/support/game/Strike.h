#pragma once

#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/AttackData.h"
#include "engine/scene/GameObject.h"

namespace game {

/// A hit from nobody that travels to the right and carries the given marks: `Strike<CriticalEffectAttribute>(slime,
/// 5)`.
template <class... Marks>
void Strike(Ref<GameObject> victim, float damage)
{
    const auto hit = Make<AttackData>();
    hit->SetDamage(damage);
    hit->AddAttribute<VariablesTag, MoveDirectionAttribute>(kRight);
    (hit->AddAttribute<VariablesTag, Marks>(), ...);
    victim->GetComponentInChildren<IDamageReceiver>(Inactive::Include)->ReceiveDamage(hit);
}

} // namespace game
