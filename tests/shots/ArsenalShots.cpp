/*
 * Saves pictures of turrets, heroes and skills at work on an empty field. Each test starts a
 * BattleGame, clears the field, spawns its units and adds dummies for them to attack. Heroes and
 * skills are caught on a condition, such as a rage value or a projectile that has appeared, so the
 * pictures do not hang on exact attack times; SaveSeries then runs the game on and shoots.
 */
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/events/GameEvents.h"
#include "combat/effects/EffectAttributes.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

// The places lie at different distances and on more than one side of the board.
void SurroundTheBoard(BattleGame& game)
{
    for (const Vector3 place : {Vector3(-2.4f, 0, 3.2f), {-0.6f, 0, 3.2f}, {1.6f, 0, 3.2f}, {3, 0, 5}, {-4.3f, 0, -1}})
        game.SpawnDummy(place);
}

// The interval also passes before the first picture: a count of 2 at 0.45 shoots after 0.45 and
// 0.9 seconds.
void SaveSeries(BattleGame& game, const std::string& name, int count, float interval)
{
    for (int index = 1; index <= count; ++index) {
        game.RunSeconds(interval);
        game.SaveShot(fmt::format("{}_{}", name, index));
    }
}

TEST(Shots, Turrets)
{
    BattleGame game;
    game.LoadEmptyField();
    std::vector<Ref<Unit>> turrets;
    // The first entry names std::pair so that the type of the list can be deduced; the others may
    // then be bare braces.
    for (const auto [kind, cell] : {std::pair("Chainsaw", "A1"),
                                    {"Minigun", "B1"},
                                    {"Lightning", "C1"},
                                    {"Fireball", "D1"},
                                    {"Mortar", "A3"},
                                    {"Rocket", "D2"}})
        turrets.push_back(game.SpawnUnit(fmt::format("{} Turret", kind), cell));
    SurroundTheBoard(game);

    // The same turrets are raised in place and the fight goes on, so each level's pictures follow
    // on from those of the level before.
    for (int level = 1; level <= 3; ++level) {
        for (const Ref<Unit>& turret : turrets)
            turret->GetAttribute<VariablesTag, LevelAttribute>()->SetValue(level);
        SaveSeries(game, fmt::format("turrets_level_{}", level), 2, 0.45f);
    }
}

TEST(Shots, Heroes)
{
    for (const auto [id, name] :
         {std::pair("Katana Boy", "katana"), {"Kunai Girl", "kunai"}, {"Cowboy Girl", "cowboy"}}) {
        // A new game for each hero keeps the others, and their rage, out of the picture.
        BattleGame game;
        game.LoadEmptyField();
        const Ref<Unit> hero = game.SpawnUnit(id, "B1");
        SurroundTheBoard(game);

        game.RunUntil([&] { return hero->GetValueOr<VariablesTag, RageAttribute>() > 0.4f; });
        SaveSeries(game, fmt::format("hero_{}_attack", name), 1, 0.1f);
        game.RunUntil([&] { return hero->ContainAttribute<EffectsTag, RageShotEffectAttribute>(); });
        SaveSeries(game, fmt::format("hero_{}_rage", name), 2, 0.4f);
    }
}

// The end of the battle ends the rage: the flames go out and the hero stands at ease again.
TEST(Shots, RageCutShortByAWin)
{
    BattleGame game;
    game.LoadEmptyField();
    const Ref<Unit> hero = game.SpawnUnit("Kunai Girl", "B1");
    SurroundTheBoard(game);
    game.RunUntil([&] { return hero->ContainAttribute<EffectsTag, RageShotEffectAttribute>(); }, "a rage", 30);
    game.RunSeconds(0.3f);
    game.SaveShot("hero_rage_before_the_win");
    // Firing the event ends the battle at once, while the rage is still burning, with no waves to
    // beat.
    game.Get<EventsManager>().Fire<GameWonEvent>();
    SaveSeries(game, "hero_rage_after_the_win", 1, 1);
}

TEST(Shots, WideSwing)
{
    BattleGame game;
    game.LoadEmptyField();
    const Ref<Unit> hero = game.SpawnUnit("Katana Boy", "B1");
    // The set is applied three times so that its tiers add up before the swing is shot.
    for (int tier = 0; tier < 3; ++tier)
        hero->ApplyOperationsSet("Wide Swing");
    game.SpawnDummy({-0.75f, 0, 3.2f});
    game.RunUntil([&] { return hero->GetValueOr<VariablesTag, RageAttribute>() > 0.2f; });
    SaveSeries(game, "hero_katana_wide_swing", 1, 0.1f);
}

TEST(Shots, Skills)
{
    // The projectile is a std::string because it is joined to a literal below, which two plain
    // character pointers could not be.
    const std::tuple<const char*, const char*, std::string> skills[] = {
        {"Katana Boy", "Fan Of Blades", "fan_of_blades"},
        {"Katana Boy", "Titan Spear", "titan_spear"},
        {"Kunai Girl", "Chakram", "chakram"},
        {"Kunai Girl", "Poison Flask", "poison_flask"},
        {"Kunai Girl", "Saw", "saw"},
        {"Cowboy Girl", "Trap", "trap"},
        {"Cowboy Girl", "Snow Storm", "snow_storm"}};
    for (const auto& [hero, skill, projectile] : skills) {
        BattleGame game;
        game.LoadEmptyField();
        game.SpawnUnit(hero, "B1");
        game.SpawnUnit(skill);
        SurroundTheBoard(game);

        game.WaitFor(projectile, 60);
        SaveSeries(game, "skill_" + projectile, 2, 0.25f);
    }
}

TEST(Shots, FullBoard)
{
    BattleGame game;
    game.LoadEmptyField();
    for (const char* id : {"Katana Boy", "Minigun Turret", "Cowboy Girl", "Kunai Girl", "Mortar Turret",
                           "Rocket Turret", "Fireball Turret", "Lightning Turret", "Chainsaw Turret"})
        game.SpawnUnit(id);
    // Taken before any dummy stands, so the units have nothing to attack yet.
    game.SaveShot("full_board_idle");
    SurroundTheBoard(game);
    game.SpawnDummy({2.5f, 0, -5.6f});
    SaveSeries(game, "full_board", 2, 2.1f);
}

} // namespace
} // namespace game
