#pragma once

#include "attributes/bag/Attributable.h"

namespace game {

/// One hit: its damage, attacker, direction, statuses and markers. A provider fills it and a receiver applies it.
class AttackData : public AttributableContainer {};

} // namespace game
