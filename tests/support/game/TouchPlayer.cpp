/*
 * Plays by looking up components of the running game and turning what it finds into touches at
 * screen positions. PlayUntil is the loop under all timed play: it runs frames and calls MakeMove
 * once per reaction time. MakeMove tries the moves in a fixed order and stops at the first that
 * succeeds. The drags go through Carry, which takes pixels, so cells are first averaged to a point
 * on the board.
 */
#include "support/game/TouchPlayer.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/board/CellsController.h"
#include "battle/board/DragController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "economy/gacha/GachaData.h"
#include "engine/ui/RectTransform.h"
#include "interface/elements/UiContainer.h"
#include "screens/cards/GachaContainer.h"
#include "screens/cards/GachaScreen.h"
#include "screens/cards/GachaViews.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/HandLayout.h"
#include "screens/tutorial/TutorialGachaScreen.h"
#include "support/game/Learner.h"

namespace game {

namespace {

constexpr float kReactionTime = 0.25f;

Vector2 CenterOf(const Component& element)
{
    return RectOf(element).ScreenRect().Center();
}

Vector2 PixelOver(const CellList& cells)
{
    return Driver::PixelOf(CellsController::GetAveragePosition(cells));
}

Ref<GachaScreen> FrontCardScreen(const Driver& game)
{
    // Several card screens can share one container; the last of them counts as the front one.
    const Ref<GachaScreen> any = game.Find<GachaScreen>();
    return any ? any->GetComponentInParent<UiContainer>()->GetComponentsInChildren<GachaScreen>().back() : nullptr;
}

Ref<GachaData> CardIn(const GachaContainer& slot)
{
    return Cast<GachaData>(slot.GetComponentInChildren<GachaRarityView>()->LastData());
}

/// The cells of a unit, other than the given one, that a unit of this id and level would merge into.
CellList MergeTarget(const CellsController& board, const std::string& id, int level, Ref<HostableUnit> itself = nullptr)
{
    for (const Ref<Cell>& cell : board.Cells()) {
        // The first test keeps a dragged unit from being its own target. With the default null it
        // skips empty cells instead.
        if (cell->GetUnit() != itself && CellsController::IsMergable(id, level, cell))
            return CellsOf(*cell->GetUnit());
    }
    return {};
}

bool IsBlocker(Ref<HostableUnit> unit)
{
    return unit && !unit->IsDead() && unit->ContainAttribute<StaticsTag, BlockerTypeAttribute>();
}

} // namespace

void TouchPlayer::PlayUntil(const std::function<bool()>& condition, float seconds)
{
    // Unscaled time runs on while the game's own time is stopped, so a paused game still reaches
    // the deadline.
    const double deadline = Time::UnscaledElapsed() + seconds;
    for (double nextMove = 0; !condition(); _game.RunFrames()) {
        if (Time::UnscaledElapsed() > deadline)
            throw Error("Played for {} s in vain", seconds);
        if (Time::UnscaledElapsed() >= nextMove) {
            MakeMove();
            // Read the clock again, because a move may itself have run frames; the pause of 0.25 s
            // counts from its end.
            nextMove = Time::UnscaledElapsed() + kReactionTime;
        }
    }
}

void TouchPlayer::PlayFor(float seconds)
{
    const double end = Time::UnscaledElapsed() + seconds;
    // The condition is the time limit here, so the deadline must never strike first.
    PlayUntil([end] { return Time::UnscaledElapsed() >= end; }, kInfinity);
}

bool TouchPlayer::PickCard()
{
    const Ref<GachaScreen> screen = FrontCardScreen(_game);
    if (!screen || Is<TutorialGachaScreen>(screen)) // there the hand chooses
        return false;
    // Taps count only once every card has appeared, and the screen may be reused by the very next draw.
    const CancellationToken shown = screen->EnabledToken();
    // Taps are repeated until the screen is disabled or another one comes to the front. The token
    // still tells the end of this showing if the same screen object is enabled again.
    for (int taps = 0; !shown.IsCancelled() && FrontCardScreen(_game) == screen; ++taps) {
        // Each round lasts one reaction time, so this product is the time spent so far.
        if (taps * kReactionTime > Driver::kPatience)
            throw Error("The card screen does not take a pick");
        const auto slots = screen->GetComponentsInChildren<GachaContainer>();
        // The slots are read and rated anew in each round, and max returns the first of equally
        // rated ones.
        _game.Press(CenterOf(*std::ranges::max(slots, {}, [this](const auto& slot) { return Rate(*CardIn(*slot)); })));
        _game.Lift();
        _game.RunSeconds(kReactionTime);
    }
    return true;
}

bool TouchPlayer::PlaceFromHand()
{
    const Ref<HandLayout> hand = _game.Find<HandLayout>();
    const Ref<CellsController> board = _game.Find<CellsController>();
    if (!hand || !board)
        return false;
    for (const Ref<ExtraUnitContainer>& card : std::vector(hand->Cards())) {
        const Ref<IAttributable> unit = Cast<IAttributable>(card->LastData());
        // A unit from the hand merges as level 1. Without a partner, or in a style that does not
        // merge, it goes to empty cells that fit its pattern.
        CellList cells = _style.merges ? MergeTarget(*board, IdOf(*unit), 1) : CellList();
        if (cells.empty())
            cells = board->GetEmptyCells(PatternOf(*unit));
        if (!cells.empty()) {
            Carry(CenterOf(*card), PixelOver(cells));
            return true;
        }
    }
    return false;
}

bool TouchPlayer::Merge()
{
    const Ref<CellsController> board = _game.Find<CellsController>();
    // Without a board the loop has nothing to go over, and the answer is false.
    for (const Ref<Cell>& cell : board ? board->Cells() : CellList()) {
        const Ref<DraggableUnit> unit = Cast<DraggableUnit>(cell->GetUnit());
        if (!unit || !cell->IsActive())
            continue;
        const CellList target = MergeTarget(*board, unit->Id(), unit->GetValueOr<VariablesTag, LevelAttribute>(), unit);
        if (!target.empty()) {
            Carry(PixelOver({cell}), PixelOver(target));
            return true;
        }
    }
    return false;
}

bool TouchPlayer::TapBlocker()
{
    const Ref<CellsController> board = _game.Find<CellsController>();
    Ref<Cell> first;
    for (const Ref<Cell>& cell : board ? board->Cells() : CellList()) {
        if (!IsBlocker(cell->GetUnit()))
            continue;
        if (cell->GetUnit()->GetValueOr<ParametersTag, AttackerAttribute>()->Priority() > 0)
            return false; // one is chosen already
        // Remember the first blocker but keep looking, since a later one may already be chosen,
        // and then none must be tapped.
        first = first ? first : cell;
    }
    if (first)
        _game.Tap(PixelOver({first}));
    return first != nullptr;
}

void TouchPlayer::MakeMove()
{
    // Hints and card screens come before the check of the time scale, so they are answered even
    // while time stands still.
    if (FollowHint(_game) || (_style.picksCards && PickCard()))
        return;
    if (Time::Scale() == 0 || !_game.Find<DragController>())
        return;
    if ((_style.merges && Merge()) || (_style.usesHand && PlaceFromHand()))
        return;
    // A chosen blocker draws everybody's fire, so it is worth it only when room is running out.
    if (_style.tapsBlockers && !_game.Find<CellsController>()->HaveEmptyCells(PatternType::Horizontal))
        TapBlocker();
}

int TouchPlayer::Rate(const GachaData& card) const
{
    if (_style.rateCard)
        return _style.rateCard(card);
    const bool hasRoom = _game.Find<CellsController>()->HaveEmptyCells(PatternType::Point);
    // The truth value becomes 1 or 0. With a free cell, cards that spawn a unit rate 1 and others
    // 0; on a full board it is the reverse.
    return card.ContainAttribute<StaticsTag, SpawnUnitAttribute>() == hasRoom;
}

void TouchPlayer::Carry(Vector2 from, Vector2 to)
{
    _game.Press(from);
    _game.SlideTo(to);
    // One frame with the finger at the target lets the game see the drag there before the release.
    _game.RunFrames();
    _game.Lift();
}

} // namespace game
