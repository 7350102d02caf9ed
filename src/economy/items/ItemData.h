#pragma once

#include "attributes/bag/AttributableAsset.h"

namespace game {

/// Describes one kind of item: its id, name, icon, rarity and, for a weapon or skill, its stats.
class ItemData : public AttributableScriptableData {};

} // namespace game
