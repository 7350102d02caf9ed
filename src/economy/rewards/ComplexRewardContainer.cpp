/*
 * Spreads the parts of a ComplexReward over the container's views. Any other data leaves the views
 * as they were.
 */
#include "economy/rewards/ComplexRewardContainer.h"

#include "economy/rewards/Rewards.h"
#include "engine/Core.h"

namespace game {

REGISTER_TYPES(ComplexRewardContainer);

void ComplexRewardContainer::Initialize(Ref<IData> data)
{
    const Ref<ComplexReward> complex = Cast<ComplexReward>(data);
    if (!complex)
        return;
    SetLastData(data);
    for (std::size_t i = 0; i < _views.size(); ++i) {
        // With 5 views and 3 rewards, views 0 to 2 are filled and 3 and 4 hidden. Rewards beyond
        // the last view are not shown.
        const bool isUsed = i < complex->Rewards().size();
        _views[i]->GetGameObject()->SetActive(isUsed);
        if (isUsed)
            _views[i]->Initialize(complex->Rewards()[i]);
    }
}

} // namespace game
