#pragma once

#include "progression/lessons/LessonController.h"

namespace game {

class DragController;
class UnitsManager;
struct ExtraUnitAddedEvent;

/// Has the player drag a card from the hand of extra units, the first time that the board has a place for one.
class ExtraUnitsTutorialController : public LaterLessonController {
public:
    static void Describe(TypeBuilder<ExtraUnitsTutorialController>& type);
    ExtraUnitsTutorialController() : LaterLessonController("Extra Units Tutorial", 1.1f) {}
    void Construct(UnitsManager& unitsManager);

private:
    /// A card and where it can go: free cells, or those of a unit that it merges with.
    struct Move {
        std::string unitId;
        CellList targetCells;
        bool isMerge = false;
    };

    void StartListening() override;
    void StopListening() override;

    void ExtraUnitAddedEventHandler(const ExtraUnitAddedEvent& event);
    void UnitMergedEventHandler();
    void UnitReplacedEventHandler();
    void CellsChangedHandler();

    void CheckCellsAvailability();
    std::optional<Move> FindMove(const std::string& unitId) const;
    /// False only when the HUD is there to show that the card is not.
    bool MayHoldCard(std::string_view unitId) const;
    bool IsPossible(const Move& move) const;
    Async<> ActivateTutorialCells(Move move);
    void SetActiveStage(bool value);
    void CompleteTutorial();

    Ref<DragController> _dragController;
    Ref<UnitsManager> _unitsManager;
    std::vector<std::string> _extraUnitsIds; // all that have ever gone to the hand
    bool _isActiveStage = false;
};

} // namespace game
