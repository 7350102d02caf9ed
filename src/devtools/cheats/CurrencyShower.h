#pragma once

#include "engine/Core.h"

namespace game {

class InventoriesManager;

/// Grants a currency at once; then, as game time passes, sends a few of its icons from around the source.
Async<> ShowerCurrency(Ref<InventoriesManager> inventories, std::string itemId, int amount, Ref<Transform> source);

} // namespace game
