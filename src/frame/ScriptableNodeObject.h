#pragma once

#include "engine/assets/Asset.h"

namespace game {

/// Base of the game's configuration and data assets.
class ScriptableNodeObject : public Asset {};

} // namespace game
