#pragma once

#include "engine/core/Object.h"

namespace game {

/// A record that data views show and converters translate.
class IData : public virtual Object {};

} // namespace game
