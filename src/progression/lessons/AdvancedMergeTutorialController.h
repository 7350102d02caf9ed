#pragma once

#include "progression/lessons/LessonController.h"

namespace game {

class UnitsController;

/// Shows that merged turrets merge again, the first time that two of a kind stand at level 2.
class AdvancedMergeTutorialController : public LaterLessonController {
public:
    static void Describe(TypeBuilder<AdvancedMergeTutorialController>& type);
    AdvancedMergeTutorialController() : LaterLessonController("Advanced Merge Tutorial", 1.1f) {}

private:
    using Units = std::vector<Ref<Unit>>;

    void StartListening() override;
    void StopListening() override;

    void UnitMergedEventHandler();
    /// The earliest kind with several units at level 2, in the order in which they were spawned.
    std::optional<Units> TryGetAvailableUnits() const;
    Async<> ActivateTutorial(Units units);
    void CompleteTutorial();

    Ref<UnitsController> _unitsController;
    bool _tutorialStarted = false;
};

} // namespace game
