/*
 * Waits for a merge after which two units of one kind stand at level 2, then stops time and leaves
 * the player a single merge to make. The same event drives both halves: until a pair has been
 * found it triggers a search, and from then on it completes the lesson. The flag between them is
 * set before the waits, so a merge that the player makes during the delay counts too.
 */
#include "progression/lessons/AdvancedMergeTutorialController.h"

#include "battle/events/GameEvents.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "progression/tutorial/TutorialStepAnchor.h"
#include "screens/tutorial/TutorialGameplayScreen.h"

namespace game {
namespace {

constexpr int kTaughtLevel = 2;

} // namespace

REGISTER_TYPES(AdvancedMergeTutorialController);

void AdvancedMergeTutorialController::Describe(TypeBuilder<AdvancedMergeTutorialController>& type)
{
    type.Field("_unitsController", &AdvancedMergeTutorialController::_unitsController);
}

void AdvancedMergeTutorialController::StartListening()
{
    _eventsManager->Subscribe<UnitMergedEvent>(this, &AdvancedMergeTutorialController::UnitMergedEventHandler);
}

void AdvancedMergeTutorialController::StopListening()
{
    _eventsManager->Unsubscribe<UnitMergedEvent>(this, &AdvancedMergeTutorialController::UnitMergedEventHandler);
}

void AdvancedMergeTutorialController::UnitMergedEventHandler()
{
    if (_tutorialStarted)
        CompleteTutorial();
    else if (const std::optional<Units> units = TryGetAvailableUnits())
        ActivateTutorial(*units).Forget();
}

auto AdvancedMergeTutorialController::TryGetAvailableUnits() const -> std::optional<Units>
{
    OrderedMap<std::string, Units> kinds;
    for (const Ref<Unit>& unit : _unitsController->SpawnedUnits()) {
        if (unit->GetValueOr<VariablesTag, LevelAttribute>() == kTaughtLevel)
            kinds[unit->Id()].push_back(unit);
    }
    for (const auto& [id, units] : kinds) {
        if (units.size() > 1)
            return units;
    }
    return std::nullopt;
}

Async<> AdvancedMergeTutorialController::ActivateTutorial(Units units)
{
    // Both indices exist because TryGetAvailableUnits returns a list only when it holds more than
    // one unit.
    const Ref<Unit> target = units[0];
    const Ref<Unit> moving = units[1];
    _tutorialStarted = true;
    co_await DisablePause();
    co_await WaitForTurn(_startDelay);

    // The overlay comes first: showing it puts down whatever the player is carrying.
    co_await ShowOverlay(kUnderHud);
    // Either unit may have died during the waits. Nothing has been taken from the board yet, so
    // withdrawing is enough; the listener stays, and the next merge completes the lesson.
    if (!CanMerge(moving, target))
        co_return Withdraw();
    NarrowBoard(moving, target);
    StopTime();
    _overlay->ShowMergeDrag(moving, target);
}

void AdvancedMergeTutorialController::CompleteTutorial()
{
    _completeAnchor->Complete();
    // End gives back time and the pause button but not the cells, so they are restored here.
    RestoreBoard();
    End();
}

} // namespace game
