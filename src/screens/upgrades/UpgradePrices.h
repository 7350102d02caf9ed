#pragma once

#include "engine/Core.h"

namespace game {

class IAttributable;
class ItemData;
class ItemPrice;
class UpgradeManager;

/// The price of a deck card's next level: the base price, and a share of it for every level after the first.
std::shared_ptr<ItemPrice> DeckUpgradePrice(const IAttributable& upgrade, const UpgradeManager& upgradeManager);

/// What the formula of an upgrade's item asks for at the moment.
std::shared_ptr<ItemPrice> ItemUpgradePrice(const ItemData& item);

} // namespace game
