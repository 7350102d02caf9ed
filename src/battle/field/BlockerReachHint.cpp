/*
 * Puts a text over a newly chosen blocker when neither the character nor a unit on the board would
 * answer a tap on it. The check hangs on BlockerSetEvent, which is heard only between OnEnable and
 * OnDisable. It is made once for each event, so nothing here takes the text back when a unit comes
 * into reach later.
 */
#include "battle/field/BlockerReachHint.h"

#include "battle/board/Cell.h"
#include "battle/board/CellsController.h"
#include "battle/events/GameEvents.h"
#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "combat/targets/CombatTargetController.h"
#include "frame/events/EventsManager.h"
#include "screens/health/PopUpTextController.h"

namespace game {

REGISTER_TYPES(BlockerReachHint);

void BlockerReachHint::Describe(TypeBuilder<BlockerReachHint>& type)
{
    type.Field("_cellsController", &BlockerReachHint::_cellsController)
        .Field("_character", &BlockerReachHint::_character)
        .Field("_text", &BlockerReachHint::_text);
}

void BlockerReachHint::OnEnable()
{
    _eventsManager->Subscribe<BlockerSetEvent>(this, &BlockerReachHint::OnBlockerSet);
}

void BlockerReachHint::OnDisable()
{
    _eventsManager->Unsubscribe<BlockerSetEvent>(this, &BlockerReachHint::OnBlockerSet);
}

void BlockerReachHint::OnBlockerSet(const BlockerSetEvent& event)
{
    const Ref<HostableUnit> blocker = event.hostableUnit;
    // A null blocker gives a null target, so the one test below covers both.
    const Ref<ICombatTarget> target = blocker ? blocker->GetValueOr<ParametersTag, AttackerAttribute>() : nullptr;
    if (!target || IsReached(*target))
        return;

    if (const Ref<PopUpTextController> callOut = blocker->GetComponentInChildren<PopUpTextController>())
        callOut->ShowText(_text);
}

bool BlockerReachHint::IsReached(const ICombatTarget& blocker) const
{
    // The character is listed apart from the cells. A cell's unit can be null, and the search
    // below passes over such entries.
    std::vector<Ref<Unit>> units{_character};
    for (const Ref<Cell>& cell : _cellsController->Cells())
        units.push_back(cell->GetUnit());
    return std::ranges::any_of(units, [&](const Ref<Unit>& unit) {
        // One enabled controller that answers is enough, and the search stops there.
        return unit && std::ranges::any_of(unit->GetComponentsInChildren<CombatTargetController>(),
                                           [&](const Ref<CombatTargetController>& controller) {
                                               return controller->IsActiveAndEnabled() &&
                                                      controller->AnswersTapOn(blocker);
                                           });
    });
}

} // namespace game
