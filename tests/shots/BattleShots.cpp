#include "battle/board/Cell.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

void StageFight(BattleGame& game, int level)
{
    game.LoadEmptyField(level);
    game.SpawnUnit("Minigun Turret", "A3");
    game.SpawnUnit("Minigun Turret", "D1");
    game.SpawnUnit("Katana Boy", "C2");
    game.StartWaves();
}

TEST(Shots, Battles)
{
    for (const auto& [biome, level] : {std::pair{"meadow", 4}, {"dunes", 5}, {"frost", 10}}) {
        BattleGame game;
        StageFight(game, level);
        game.RunSeconds(9);
        game.SaveShot(fmt::format("battle_{}", biome));
    }
}

// A unit in front of each blocker: its number stays in sight, and off their heads.
TEST(Shots, BlockersBehindUnits)
{
    BattleGame game;
    game.LoadEmptyField(3);
    game.SpawnUnit("Katana Boy", "A2");
    game.SpawnUnit("Lightning Turret", "D3");
    game.RunSeconds(1);
    game.SaveShot("battle_blockers");
}

// A tapped blocker that no unit stands near enough to break: the character is far below, in the yard.
TEST(Shots, BlockerOutOfReach)
{
    BattleGame game;
    game.LoadEmptyField(3);
    game.Tap(game.PixelOf(game.CellAt("A1")->Position()));
    game.RunSeconds(0.6f);
    game.SaveShot("battle_blocker_out_of_reach");
}

TEST(Shots, Dragging)
{
    BattleGame game;
    StageFight(game, 3);
    game.RunSeconds(1.5f);
    game.Press(game.PixelOf(game.CellAt("A3")->Position()));
    game.SlideTo(game.PixelOf(game.CellAt("B2")->Position()));
    game.SaveShot("battle_drag");
}

TEST(Shots, Walking)
{
    BattleGame game;
    StageFight(game, 3);
    game.Instantiate("ui/frame/joystick", game.Find("Layer 1")->GetTransform());
    game.RunSeconds(1.5f);
    game.Press({270, 120});
    game.SlideTo({350, 160});
    game.RunSeconds(0.8f);
    game.SaveShot("battle_walk");
}

} // namespace
} // namespace game
