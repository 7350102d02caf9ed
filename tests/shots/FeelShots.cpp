/*
 * Takes pictures of what follows an action, such as a strike, a merge or a walk through grass.
 * FilmedBattle cuts a small square out of successive frames and lays the squares side by side, so
 * that a movement reads from left to right. A test starts the action just before SaveStrip, which
 * runs the game itself as it films. The last two tests need the whole screen and use BattleGame
 * with plain shots instead.
 */
#include "combat/effects/EffectAttributes.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/markers/MarkerTarget.h"
#include "presentation/markers/MarkersController.h"
#include "support/game/BattleTest.h"
#include "support/game/Strike.h"

namespace game {
namespace {

/// A battle, of which a square around one place is filmed frame by frame.
class FilmedBattle : public BattleGame {
public:
    FilmedBattle() : BattleGame({}, {.screenSize = {810, 1440}}) { LoadEmptyField(); }

    // The first square is taken before any frame runs, and the game moves on by count *
    // framesApart: with 8 and 4 the squares show frames 0, 4 and so on up to 28, and the caller
    // gets the game back at 32.
    void SaveStrip(const std::string& name, Vector3 place, int framesApart, int count = 8)
    {
        constexpr int kSide = 240;
        // Puts the place in the middle of the square. Nothing is clamped, so it must project at
        // least 120 pixels inside the frame's edges.
        const Vector2Int corner = Vector2Int(PixelOf(place)) - kSide / 2;
        Bitmap strip(kSide * count, kSide);
        for (int i = 0; i < count; ++i) {
            const Bitmap frame = Capture();
            for (int y = 0; y < kSide; ++y)
                std::copy_n(&frame.At(corner.x, corner.y + y), kSide, &strip.At(i * kSide, y));
            RunFrames(framesApart);
        }
        strip.SavePng(std::filesystem::path(MERGEHOLD_SOURCE_DIR) / "build" / "shots" / (name + ".png"));
    }
};

} // namespace

TEST(Shots, StripsOfAHitAndADeath)
{
    constexpr Vector3 kPlace{0, 0, 3.2f};
    FilmedBattle game;
    const Ref<GameObject> slime = game.SpawnDummy(kPlace, 20)->GetGameObject();
    game.RunSeconds(0.3f);
    Strike<CriticalEffectAttribute>(slime, 5);
    game.SaveStrip("strip_hit", kPlace + kUp * 1.5f, 4);
    Strike(slime, 50);
    game.SaveStrip("strip_death", kPlace + kUp, 5);
}

TEST(Shots, StripOfAMerge)
{
    FilmedBattle game;
    game.SpawnUnit("Minigun Turret", "D3");
    const Vector3 place = game.SpawnUnit("Minigun Turret", "B2")->GetTransform()->Position();
    game.DragBetween("D3", "B2");
    game.SaveStrip("strip_merge", place + kUp, 6);
}

TEST(Shots, StripsOfARagdoll)
{
    FilmedBattle game;
    const Ref<GameObject> dummy = game.Instantiate("samples/ragdoll");
    dummy->GetTransform()->SetPositionAndRotation({-1, 0, 3.2f}, Euler(0, -110, 0));
    game.RunFrames();
    constexpr Vector3 kMiddle{0, 1, 3.2f};
    Strike(dummy, 1);
    game.SaveStrip("strip_ragdoll_fall", kMiddle, 11);
    // Carries on where the fall's 8 * 11 = 88 frames ended, with the view moved half a unit to the
    // right.
    game.SaveStrip("strip_ragdoll_rise", kMiddle + kRight * 0.5f, 13);
}

TEST(Shots, StripsOfScenery)
{
    FilmedBattle game;
    const Ref<GameObject> crate = game.Find("Crate 2");
    const Vector3 place = crate->GetTransform()->Position();
    game.RunFrames();
    Strike(crate, 1);
    game.SaveStrip("strip_crate", place, 9);

    constexpr Vector3 kWeeds{3.4f, 0, -7.5f};
    game.Player()->GetTransform()->SetPosition({1.8f, 0, -7});
    // At this steady pace the player passes the weeds' x of 3.4 after 1.6 / 2.4 of the 1.3
    // seconds, at about 0.87.
    TweenPosition(game.Player()->GetTransform(), {4.2f, 0, -7}, 1.3f).SetEase(Ease::Linear);
    game.SaveStrip("strip_grass", kWeeds, 10);
}

TEST(Shots, Markers)
{
    BattleGame game;
    game.LoadEmptyField();
    const auto markers = game.Instantiate("ui/widgets/markers#Layer")->GetComponent<Markers::MarkersController>();
    for (const Vector3 place : {Vector3(-9, 0, 4), Vector3(2, 0, 20), Vector3(12, 0, -16)}) {
        const auto target = game.Instantiate("ui/widgets/markers#Target")->GetComponent<Markers::MarkerTarget>();
        target->GetTransform()->SetPosition(place);
        // The x values differ, so the ids do too: "-9", "2" and "12".
        target->SetId(fmt::format("{}", place.x));
        markers->Register(target);
    }
    game.RunFrames(2);
    game.SaveShot("markers");
}

TEST(Shots, BusyBattle)
{
    for (const int level : {4, 8, 12}) {
        BattleGame game;
        game.LoadEmptyField(level);
        game.StartWaves();
        for (int round = 0; round < 3; ++round) {
            for (const char* enemy : {"Slime", "Runner", "Slime", "Mimic", "Shark", "Slime", "Brute"}) {
                game.SpawnEnemy(enemy);
                game.RunSeconds(0.6f);
            }
        }
        // The defenders come last, after 3 * 7 enemies with 0.6 seconds each, so the crowd has had
        // 12.6 seconds to build up.
        for (const char* id : {"Mortar Turret", "Fireball Turret", "Lightning Turret", "Minigun Turret", "Kunai Girl"})
            game.SpawnUnit(id);
        game.RunSeconds(1);
        game.SaveShot(fmt::format("busy_battle_level_{}", level));
    }
}

} // namespace game
