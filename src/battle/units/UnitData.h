#pragma once

#include "attributes/bag/AttributableAsset.h"

namespace game {

/// What a kind of unit is: its id and markers among the statics, and the attributes that every spawn receives.
class UnitData : public AttributableAsset {};

} // namespace game
