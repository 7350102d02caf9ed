/*
 * Registers the markers for talent targets as saved types under one common name.
 */
#include "economy/talents/TalentTargets.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Talents", AllTargetAttribute, HeroesTargetAttribute, PlayerTargetAttribute,
                     SkillTargetAttribute, TurretTargetAttribute);

} // namespace game
