#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "battle/units/UnitAttributes.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Makes a unit sparkle just after a card has upgraded it.
class UpgradedEffectHandler : public AttributeHandlerOf<EffectsTag, UpgradedEffectAttribute> {
public:
    static void Describe(TypeBuilder<UpgradedEffectHandler>& type);

private:
    void HandleAdded() override { PlayEffect().Forget(); }
    Async<> PlayEffect();

    Ref<ParticleSystem> _particleSystem;
    float _delay = 0.25f;
};

} // namespace game
