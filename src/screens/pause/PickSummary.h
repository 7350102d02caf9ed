#pragma once

#include "engine/Core.h"

namespace game {

class GachaData;
class GachaManager;
class IData;
class Unit;

/// What the picks of a battle have come to, in the order of picking.
struct PickSummary {
    /// Unit picks whose unit is no longer among the given ones are left out.
    PickSummary(const GachaManager& gachaManager, std::vector<Ref<Unit>> livingUnits);

    /// A merged unit stands for all the picks that went into it.
    std::vector<Ref<IData>> units;
    /// One card for all the picks of a card, and the highest tier for those of a group.
    std::vector<Ref<IData>> skills;
};

/// The card's description, followed by the bonus that so many picks of it add up to.
std::string DescribeTotal(const GachaData& card, int picks);

} // namespace game
