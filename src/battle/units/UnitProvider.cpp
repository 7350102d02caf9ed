/*
 * Withdraws the published unit from the data manager upon destruction.
 */
#include "battle/units/UnitProvider.h"

namespace game {

REGISTER_TYPES(UnitProvider);

void UnitProvider::OnDestroy()
{
    if (_dataManager)
        _dataManager->ResetData<Unit>(_id);
}

} // namespace game
