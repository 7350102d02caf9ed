#pragma once

#include "progression/lessons/LessonController.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class DragController;
class IGameplayBehaviour;
class LevelUpBehaviour;
class PlayerLevelController;
class UnitsController;
struct UnitReplacedEvent;

/// Scripts the first battle: the opening, two forced cards, a merge and a move.
class InitialTutorialController : public LessonController {
public:
    static void Describe(TypeBuilder<InitialTutorialController>& type);
    void Construct(Container& container);

private:
    void Begin() override { PlayOpening().Forget(); }
    void StopListening() override;

    Async<> PlayOpening();
    Async<> ShowInitialTutorial();
    void StartGameplay();
    Async<> ShowFirstGacha();

    Async<> UnitSpawnedEventHandler();
    Async<> OpenBattle();
    Async<> ShowMergeTutorial();
    void UnitMergedEventHandler();
    Async<> ShowDragMoveTutorial();
    void UnitReplacedEventHandler(const UnitReplacedEvent& event);
    void CompleteTutorial();

    Ref<TutorialStepAnchor> _tutorialStepAnchor;
    Ref<VirtualCamera> _startCamera;
    Ref<Cell> _dragMoveFromCell; // where the first turret lands
    Ref<Cell> _dragMoveTargetCell;
    std::vector<Ref<GameObject>> _gameplayObjects; // switched on by the first unit
    Ref<PlayerLevelController> _playerLevelController;
    Ref<DragController> _dragController;
    Ref<UnitsController> _unitsController;
    std::vector<std::shared_ptr<IGameplayBehaviour>> _gameplayBehaviours;
    std::shared_ptr<LevelUpBehaviour> _levelUpBehaviour;
    // Times are seconds of game time.
    float _firstDelay = 0;
    float _ortoSizeDifference = 0;
    float _ortoDuration = 0;
    float _levelUpDelay = 0;
    float _mergeDragDelay = 0;
    float _slimeMoveDelay = 0;

    Ref<Cell> _movableUnitCell;
    Ref<Container> _resolver;
};

} // namespace game
