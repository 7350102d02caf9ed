/*
 * Pictures the battle's interface: the playing screen, the pause screen and the cards. Some tests
 * let a TouchPlayer play a level until the wanted screen is up, while others put dummies at chosen
 * places on an empty field. StartWithCards brings a played level to a known hand of cards. Events
 * are fired by hand where a shot needs something that play might not bring at that moment.
 */
#include "battle/events/GameEvents.h"
#include "battle/spawning/UnitsController.h"
#include "economy/gacha/GachaController.h"
#include "economy/gacha/GachaManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "interface/elements/UiManager.h"
#include "screens/cards/GachaScreen.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/pause/PauseCells.h"
#include "support/game/BattleTest.h"
#include "support/game/TouchPlayer.h"

namespace game {
namespace {

// The level's first choice is answered before the listed cards are forced one at a time, with half
// a second of play after each for the player to take it.
void StartWithCards(BattleGame& game, TouchPlayer& player, const std::vector<std::string>& cards)
{
    game.LoadLevel(3);
    game.WaitFor<GachaScreen>();
    player.PickCard();
    for (const std::string& card : cards) {
        game.Find<GachaController>()->ForceGacha(card);
        player.PlayFor(0.5f);
    }
}

TEST(Shots, Hud)
{
    BattleGame game({}, {.draws = true});
    TouchPlayer player(game);
    StartWithCards(game, player, {"Fireball Turret"});
    player.PlayFor(22);
    player.PlayUntil<GameplayScreen>();
    game.SaveShot("hud");

    // Awaited one by one, so the units are there before the card screen is asked for.
    for (const char* unit : {"Fireball Turret", "Mortar Turret", "Kunai Girl"})
        game.Await(game.Find<UnitsController>()->CreateExtraUnit(unit));
    game.Get<EventsManager>().Fire<OpenGachaRequestEvent>();
    game.WaitFor<GachaScreen>();
    player.PickCard();
    game.SpawnDummy({-3.5f, 0, 0}, 2400, "Boss");
    game.SpawnDummy({4.3f, 0, 1}, 90, "Brute");
    game.Get<EventsManager>().Fire<BossCommingEvent>();
    game.Get<InventoriesManager>().AddItemPosition("Coins", 25, {3, 0, 3}, true);
    game.RunSeconds(0.5f);
    // Fired after the half second above, so the shot catches it fresh, while BossCommingEvent has
    // had time to show.
    game.Get<EventsManager>().Fire<BabyGetDamage>();
    // The finger is not lifted, so the shot shows a touch in progress.
    game.Press({420, 220});
    game.SlideTo({460, 250});
    game.SaveShot("hud-boss");
}

TEST(Shots, HudOnOtherScreens)
{
    // The first std::pair sets the type, which lets the second entry be plain braces.
    for (const auto& [name, size] : {std::pair("hud-tall", Vector2Int(450, 1050)), {"hud-wide", {720, 960}}}) {
        BattleGame game({}, {.screenSize = size, .draws = true});
        TouchPlayer player(game);
        game.LoadLevel(4);
        player.PlayUntil([&] { return game.IsVisible("Boss Warning"); });
        player.PlayFor(4);
        player.PlayUntil<GameplayScreen>();
        game.SaveShot(name);
    }
}

// A boss on the road's top stretch, and one half out of sight: their health stays clear of the experience bar.
TEST(Shots, HudOverABossAtTheTop)
{
    BattleGame game;
    game.LoadEmptyField(4);
    // Shown and initialized by hand, as this test plays no level that would bring the screen up.
    game.Await(game.Get<UiManager>().ShowUiElement<GameplayScreen>(GameplayScreen::kLayer))->Initialize();
    game.SpawnDummy({-1, 0, 7.6f}, 2400, "Boss");
    game.SpawnDummy({3, 0, 9.4f}, 2400, "Boss");
    game.RunSeconds(0.5f);
    game.SaveShot("hud-boss-top");
}

// Bosses on the road down the left side, and beyond the right edge: their health stays on the screen.
TEST(Shots, HudOverABossAtTheSide)
{
    BattleGame game;
    game.LoadEmptyField(4);
    game.Await(game.Get<UiManager>().ShowUiElement<GameplayScreen>(GameplayScreen::kLayer))->Initialize();
    game.SpawnDummy({-4.6f, 0, 4}, 2400, "Boss");
    game.SpawnDummy({-4.3f, 0, -1}, 90, "Brute");
    game.SpawnDummy({5.4f, 0, 6}, 2400, "Boss");
    game.RunSeconds(0.5f);
    game.SaveShot("hud-boss-side");
}

TEST(Shots, Pause)
{
    BattleGame game({}, {.draws = true});
    TouchPlayer player(game);
    // Two of the cards come twice, so the pause screen also has repeated picks to show.
    StartWithCards(game, player,
                   {"Minigun Turret", "Minigun Turret", "Fireball Turret", "Sharpen", "Sharpen", "Fan Of Blades 1",
                    "Katana Boy Mastery", "More Skill, Less Attack"});
    game.Tap("Pause");
    game.RunSeconds(0.5f);
    game.SaveShot("pause");
    game.Tap(game.Find<GachaPauseSkillContainer>());
    game.RunSeconds(0.5f);
    game.SaveShot("pause-info");
    game.Tap("Buttons/Home");
    game.SaveShot("pause-leave");

    // Stay answers the question that Home raised and Resume ends the pause; only then is the card
    // screen asked for, where Skills is tapped.
    game.Tap("Stay");
    game.Tap("Resume");
    game.Get<EventsManager>().Fire<OpenGachaRequestEvent>();
    game.RunSeconds(1);
    game.Tap("Skills");
    game.RunSeconds(0.3f);
    game.Tap(game.Find<GachaPauseUnitContainer>());
    game.RunSeconds(0.3f);
    game.SaveShot("my-cards");
}

} // namespace
} // namespace game
