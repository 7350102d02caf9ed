#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "interface/effects/FloatingInstances.h"
#include "presentation/effects/VFXInstance.h"
#include "support/game/BattleTest.h"

#include <set>

namespace game {
namespace {

/// Runs a battle with an ear to the loopback mix.
class OverheardBattle : public BattleGame {
public:
    void Listen(float seconds)
    {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            RunFrames();
            for (const float sample : GetSystem<AudioSystem>().Listen(kFrame))
                peak = std::max(peak, std::abs(sample));
            if (frame % 3 == 0)
                NoteClips();
        }
    }

    float peak = 0;
    std::set<std::string> clips;

private:
    void NoteClips()
    {
        for (const Ref<AudioSource> source : GetSystem<Scenes>().FindComponents<AudioSource>()) {
            if (source->IsPlaying())
                clips.insert(source->Clip()->Address());
        }
    }
};

} // namespace

TEST(Playthrough, BattleIsHeardAndEffectsReturn)
{
    OverheardBattle game;
    ASSERT_TRUE(GetSystem<AudioSystem>().Open(AudioOutput::Loopback));
    game.LoadEmptyField();
    game.SpawnUnit("Minigun Turret", "D3");
    game.SpawnUnit("Minigun Turret", "D1");
    for (const char* id : {"Mortar Turret", "Fireball Turret", "Lightning Turret", "Kunai Girl"})
        game.SpawnUnit(id);
    game.DragBetween("D3", "D1");
    // The device has stood still meanwhile, and would play all of that at once.
    GetSystem<AudioSystem>().Listen(2);

    std::vector<Ref<Unit>> enemies;
    for (int round = 0; round < 2; ++round) {
        for (const char* id : {"Slime", "Runner", "Slime", "Bomber", "Shark", "Slime", "Brute"}) {
            enemies.push_back(game.SpawnEnemy(id));
            game.Listen(0.4f);
        }
    }
    const auto isOnField = [](Ref<Unit> enemy) { return enemy && enemy->IsActiveAndEnabled(); };
    for (int second = 0; second < 60 && std::ranges::any_of(enemies, isOnField); ++second)
        game.Listen(1);
    game.Listen(4);

    EXPECT_GT(game.peak, 0.1f);
    EXPECT_LT(game.peak, 1);
    EXPECT_THAT(game.clips,
                ::testing::IsSupersetOf({"sounds/music/meadow", "sounds/merge", "sounds/shot_gun", "sounds/hit_soft",
                                         "sounds/explosion", "sounds/splash", "sounds/slime_death"}));
    EXPECT_FALSE(game.Find<VFXInstance>());
    EXPECT_FALSE(game.Find<ImageInstance>());
}

} // namespace game
