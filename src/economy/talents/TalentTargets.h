#pragma once

#include "attributes/bag/IAttribute.h"

namespace game {

/// Markers on a talent's item that say which units receive its operations.
class AllTargetAttribute : public AbstractAttribute {};
class HeroesTargetAttribute : public AbstractAttribute {};
class PlayerTargetAttribute : public AbstractAttribute {};
class SkillTargetAttribute : public AbstractAttribute {};
class TurretTargetAttribute : public AbstractAttribute {};

} // namespace game
