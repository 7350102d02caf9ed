#pragma once

#include "progression/lessons/LessonController.h"

namespace game {

class BlockerSelectionController;
class DragController;
struct BlockerSetEvent;
struct UnitSpawnedEvent;

/// Has the player tap the blocker nearest to their first hero or turret, and frames the field until it breaks.
class BlockerTutorialController : public LaterLessonController {
public:
    static void Describe(TypeBuilder<BlockerTutorialController>& type);
    BlockerTutorialController() : LaterLessonController("Blocker Tutorial", 1.5f) {}

private:
    void StartListening() override;
    void StopListening() override;

    Async<> UnitSpawnedEventHandler(UnitSpawnedEvent event);
    /// Null when none is left standing.
    Ref<HostableUnit> NearestBlocker(Vector3 position) const;
    void BlockerSetHandler(const BlockerSetEvent& event);
    void OnBlockerDeadHandler();

    Ref<BlockerSelectionController> _blockerSelectionController;
    Ref<DragController> _dragController;
    Ref<HostableUnit> _blocker;
};

} // namespace game
