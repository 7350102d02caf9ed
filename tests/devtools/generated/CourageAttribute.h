#pragma once

#include "attributes/values/ValueAttributes.h"

namespace game {

class CourageAttribute : public FloatAttribute {};

} // namespace game
