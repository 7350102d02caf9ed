#pragma once

#include "support/game/MenuGame.h"

namespace game {

class UnitsController;

/// A lesson of the later battles, and a level that gives it.
struct LaterLesson {
    std::string name;
    int level = 0;

    std::string SequenceId() const { return name + " Tutorial"; }
};

inline const LaterLesson kMergeLesson{"Advanced Merge", 1};
inline const LaterLesson kBlockerLesson{"Blocker", 3};
inline const LaterLesson kExtraUnitsLesson{"Extra Units", 4};
inline const std::array kLaterLessons{kMergeLesson, kBlockerLesson, kExtraUnitsLesson};

/// The shipped game, with short cuts to the moments at which it teaches.
class LessonGame : public MenuGame {
public:
    using MenuGame::MenuGame;

    /// A player who has won the first battle and had no lesson since.
    static SavedGame Before(const LaterLesson& lesson);

    /// From a first launch to the dialogue.
    void ChooseAvatar();
    /// From a first launch until the first card's unit stands on the board.
    Ref<UnitsController> PlayToFirstUnit();
    /// From the menu into the lesson's start delay. The turrets that it needs are given rather than earned.
    void BringAbout(const LaterLesson& lesson, const std::string& turret = "Lightning Turret");
    void WaitForHand();

    bool HasPassed(const std::string& sequenceId) const;
    /// Checks that time runs, no hand is up, and every cell, dragging and the pause button are the player's.
    void ExpectFreePlay();
};

} // namespace game
