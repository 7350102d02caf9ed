#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "attributes/values/ValueAttributes.h"

namespace game {

/// One upgrade bought between battles: its key, its price and how price and damage grow with each level.
class UpgradeData : public AttributableScriptableData {};

/// Names the upgrade whose level strengthens a unit.
class UpgradeKeyAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;
};

} // namespace game
