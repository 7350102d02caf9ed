#pragma once

#include "attributes/values/Characteristics.h"

namespace game {

class FrostDamageAttribute : public DamageAttribute {};

} // namespace game
