#pragma once

#include "battle/board/Cell.h"
#include "battle/flow/GameplayManager.h"
#include "engine/inject/Container.h"
#include "frame/events/EventsManager.h"
#include "interface/elements/UiManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

class CellsController;
class GameplayScreen;
class TutorialGameplayScreen;
class TutorialStepAnchor;
class Unit;

/// Base of the scripts that stop a battle to teach one move. It keeps track of what a script has taken from the player
/// (time, the pause button, cells), and gives the first two back if the battle ends or the scene goes first.
class LessonController : public Component {
public:
    static void Describe(TypeBuilder<LessonController>& type);
    void Construct(EventsManager& eventsManager, UiManager& uiManager, GameplayManager& gameplayManager);

protected:
    static constexpr int kUnderHud = 1;
    static constexpr int kOverHud = 6;

    virtual void Begin() = 0;
    virtual void StopListening() = 0;

    /// Cancelled by `Withdraw`.
    CancellationToken LessonToken() const { return _waits.Token(); }
    /// Cancels the waits, hides the overlay, and gives time and the pause button back.
    void Withdraw();
    /// The same, for good.
    void End();
    /// For good as well, but the overlay stays up until the lesson goes.
    void Finish();

    /// Null while a card choice hides it.
    Ref<GameplayScreen> ShownHud() const;
    /// Waits for game time to pass, and then until no screen holds the battle: it would restart time as it closed.
    Async<> WaitForTurn(float seconds);
    Async<> ShowOverlay(int layer);
    /// Waits for the HUD if it is hidden.
    Async<> DisablePause();
    void EnablePause();
    void StopTime();
    void ResumeTime();

    static bool CanMerge(Ref<Unit> moving, Ref<Unit> target);
    /// Leaves one move on the board: only `moving` can be picked up, and it can only be put on `target`.
    void NarrowBoard(Ref<Unit> moving, Ref<Unit> target);
    void TakeOut(Ref<Cell> cell);
    void PutBack(Ref<Cell> cell);
    void RestoreBoard();

    Ref<CellsController> _cellsController;
    Ref<EventsManager> _eventsManager;
    Ref<TutorialGameplayScreen> _overlay;

private:
    void OnEnable() final;
    void OnDisable() final;
    /// Cancels the waits, and gives time and the pause button back.
    void GiveBack();
    /// A battle that starts after the lesson has taken the pause button starts its HUD afresh, with the button on.
    void KeepPauseOff();

    Ref<UiManager> _uiManager;
    Ref<GameplayManager> _gameplayManager;
    Ref<GameplayScreen> _gameplayScreen; // while its pause button is off
    CellList _removedCells;
    CellList _targetCells; // switched off, but still on the board
    CancellationSource _waits;
    bool _holdsTime = false;
};

/// A lesson of the later battles, which is given until it has been passed once.
class LaterLessonController : public LessonController {
public:
    static void Describe(TypeBuilder<LaterLessonController>& type);
    void Construct(TutorialManager& tutorialManager, Container& container);

protected:
    LaterLessonController(std::string sequenceId, float startDelay);

    virtual void StartListening() = 0;

    Ref<TutorialStepAnchor> _completeAnchor;
    float _startDelay; // seconds of game time

private:
    void Begin() final;

    std::string _sequenceId;
    Ref<TutorialManager> _tutorialManager;
};

} // namespace game
