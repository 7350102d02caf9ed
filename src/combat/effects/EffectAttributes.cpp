/*
 * Registers the marker attributes as saved types, all with the same string.
 */
#include "combat/effects/EffectAttributes.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

// The list includes `OneHandedDeviceAttribute` beside its two subclasses, although its protected
// constructor keeps other code from creating one directly. Moving a class to a list with another
// string changes what it is registered with.
REGISTER_SAVED_TYPES("Implementations.Gameplay", UseEffectAttribute, AlternativeUseEffectAttribute,
                     RefreshEffectAttribute, ShootEffectAttribute, ReloadEffectAttribute, AttackEffectAttribute,
                     RageShotEffectAttribute, ReloadRequiredAttribute, AimEffectAttribute, ShineEffectAttribute,
                     RageEffectAttribute, MoveEffectAttribute, BoostEffectAttribute, BossEffectAttribute,
                     MiniBossEffectAttribute, DeathAttribute, SuicideAttribute, RageDamageEffectAttribute,
                     CriticalEffectAttribute, AxeEffectAttribute, InstantDisableEffectAttribute,
                     RicochetEffectAttribute, StaticAttackDistanceAttribute, TwoHandedDeviceAttribute,
                     OneHandedDeviceAttribute, LeftHandedDeviceAttribute, RightHandedDeviceAttribute);

} // namespace game
