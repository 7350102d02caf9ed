/*
 * Binds pause cells to cards and reports taps on them. A unit cell first feeds its unit views,
 * then swaps the unit for its card and goes on as a plain cell.
 */
#include "screens/pause/PauseCells.h"

#include "battle/units/Unit.h"
#include "economy/gacha/GachaManager.h"

namespace game {

REGISTER_TYPES(GachaPauseContainer, GachaPauseSkillContainer, GachaPauseUnitContainer);

void GachaPauseContainer::Describe(TypeBuilder<GachaPauseContainer>& type)
{
    type.Field("_view", &GachaPauseContainer::_view);
}

void GachaPauseContainer::Initialize(Ref<IData> data)
{
    const bool isCard = Is<GachaData>(data);
    _view->SetActive(isCard);
    if (isCard)
        BaseDataContainer::Initialize(data);
    else
        SetLastData(nullptr);
}

void GachaPauseContainer::PointerClick(const InputData& data)
{
    BaseDataContainer::PointerClick(data);
    AnnounceClick().Forget();
}

Async<> GachaPauseContainer::AnnounceClick()
{
    // By the next frame the tap itself has been handled, so a panel opened by the listener is not
    // closed again by SkillsScreen::PointerClick.
    co_await NextFrame();
    OnContainerClicked.Raise(this);
}

void GachaPauseUnitContainer::Describe(TypeBuilder<GachaPauseUnitContainer>& type)
{
    type.Field("_unitViews", &GachaPauseUnitContainer::_unitViews);
}

void GachaPauseUnitContainer::Initialize(Ref<IData> data)
{
    if (const Ref<Unit> unit = Cast<Unit>(data)) {
        for (const Ref<AbstractDataView>& view : _unitViews)
            view->Initialize(unit);
        data = _gachaManager->GetGachaData(unit->Id());
    }
    GachaPauseContainer::Initialize(data);
}

} // namespace game
