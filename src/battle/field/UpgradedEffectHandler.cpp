/*
 * Each time the watched attribute is added, waits for the delay and then plays the particles
 * afresh, clearing what an earlier play left behind.
 */
#include "battle/field/UpgradedEffectHandler.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

REGISTER_TYPES(UpgradedEffectHandler);

void UpgradedEffectHandler::Describe(TypeBuilder<UpgradedEffectHandler>& type)
{
    type.Field("_particleSystem", &UpgradedEffectHandler::_particleSystem)
        .Field("_delay", &UpgradedEffectHandler::_delay);
}

Async<> UpgradedEffectHandler::PlayEffect()
{
    co_await Delay(_delay);
    _particleSystem->StopAndClear();
    _particleSystem->Play();
    RemoveWatched();
}

} // namespace game
