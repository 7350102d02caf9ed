#pragma once

#include "battle/units/Unit.h"
#include "frame/data/DataProvider.h"

namespace game {

/// Publishes a unit, such as the player's character or a skill's hero, for as long as its object exists.
class UnitProvider : public DataProvider<Unit> {
private:
    void OnDestroy() override;
};

} // namespace game
