#pragma once

#include "battle/units/UnitData.h"
#include "frame/converters/Converter.h"

namespace game {

class UnitsManager;

/// Finds the data of the unit that a card, a spawned unit or any bag with a unit's id stands for.
class UnitDataConverter : public Converter<IData, UnitData> {
public:
    void Construct(UnitsManager& unitsManager) { _unitsManager = &unitsManager; }

    Ref<IData> Convert(Ref<IData> source) override;

private:
    UnitsManager* _unitsManager = nullptr;
};

} // namespace game
