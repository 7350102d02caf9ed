/*
 * Checks what becomes of picked cards when the board has no free cell. Both tests enter a battle,
 * take the opening pick, fill the board with turrets and force level-ups, so that further picks
 * end up in the hand. The first follows two picks in a row, the second plays a card from the hand
 * after merging has made room.
 */
#include "battle/board/CellsController.h"
#include "battle/experience/PlayerLevelController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "economy/gacha/GachaManager.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/cards/GachaScreen.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HandLayout.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

namespace game {
namespace {

int WantsTurrets(const GachaData& card)
{
    // Converts to 1 for a turret and 0 for other cards, so the player prefers turrets.
    return card.Id().ends_with("Turret");
}

void FillBoard(Driver& game)
{
    // Each spawn is awaited before the cells are asked again, because the loop ends when the last
    // cell is taken.
    while (game.Find<CellsController>()->HaveEmptyCells(PatternType::Point))
        game.Await(game.Find<UnitsController>()->SpawnUnit("Chainsaw Turret"));
    game.RunSeconds(0.5f);
}

void EnterBattle(MenuGame& game, TouchPlayer& player)
{
    game.WaitForMenu();
    game.StartBattle();
    game.WaitFor<GachaScreen>();
    player.PickCard();
}

TEST(Playthrough, DoubleLevelUpGivesTwoPicks)
{
    MenuGame game(SavedGame::AfterTutorial());
    TouchPlayer player(game, {.rateCard = WantsTurrets});
    EnterBattle(game, player);
    FillBoard(game);

    game.Find<PlayerLevelController>()->ForceLevelUp(false);
    game.Find<PlayerLevelController>()->ForceLevelUp(false);
    game.RunSeconds(1);
    // The overview hides the front card screen, and must bring that one back.
    const Ref<GachaScreen> front = game.Find("Layer 9")->GetComponentsInChildren<GachaScreen>().back();
    game.Tap("Skills");
    game.Tap("Resume");
    EXPECT_EQ(front->GetComponent<CanvasGroup>()->Alpha(), 1);

    ASSERT_TRUE(player.PickCard());
    // The second pick is still open, so time must not run and the battle's screen must not return
    // yet.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.Find<GameplayScreen>());
    ASSERT_TRUE(player.PickCard());
    game.RunSeconds(0.3f);

    EXPECT_EQ(Time::Scale(), 1);
    // The opening pick and two level-ups make 3 picks and level 1 + 2 = 3. The hand holds just the
    // 2 picked after the board was full.
    EXPECT_EQ(game.Get<GachaManager>().SelectedGachaInfos().size(), 3);
    EXPECT_EQ(game.TextOf("Experience/Level"), "lvl. 3");
    EXPECT_EQ(game.Find<HandLayout>()->Cards().size(), 2);
}

TEST(Playthrough, FullBoardUsesTheHand)
{
    MenuGame game(SavedGame::AfterTutorial());
    // Merging is off, or the player could free cells before the card reaches the hand.
    TouchPlayer player(game, {.merges = false, .rateCard = WantsTurrets});
    EnterBattle(game, player);
    FillBoard(game);
    game.Find<PlayerLevelController>()->ForceLevelUp(false);
    game.WaitFor<GachaScreen>();
    player.PickCard();
    game.RunSeconds(0.3f);
    const Ref<HandLayout> hand = game.Find<HandLayout>();
    ASSERT_EQ(hand->Cards().size(), 1);

    game.Drag(Ref<const Component>(hand->Cards().front()), Driver::PixelOf({0, 0, 6}));
    game.RunSeconds(0.5f);
    ASSERT_EQ(hand->Cards().size(), 1) << "dropped beside the board, it comes back";
    EXPECT_EQ(hand->Cards().front()->GetTransform()->LocalScale(), kOne);

    // Merges pairs until the card fits. If no pair is left, the ASSERT ends the test instead of
    // looping forever.
    while (!player.PlaceFromHand())
        ASSERT_TRUE(player.Merge());
    EXPECT_TRUE(hand->Cards().empty());
    for (const Ref<Unit>& unit : game.Find<UnitsController>()->SpawnedUnits())
        EXPECT_TRUE(unit->IsActiveAndEnabled()) << unit->Id();
}

} // namespace
} // namespace game
