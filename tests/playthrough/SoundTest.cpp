/*
 * Listens to the game through a loopback device and checks that it can be heard. A listener
 * gathers the loudest sample and the names of the clips that play, frame by frame, while the tests
 * battle or tap. It must be started before the sounds in question, and the checks read it at the
 * end. The battle test also looks for effects that were left behind.
 */
#include "economy/gacha/GachaController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "interface/effects/FloatingInstances.h"
#include "motion/projectiles/Projectile.h"
#include "presentation/effects/VFXInstance.h"
#include "screens/cards/GachaScreen.h"
#include "screens/results/ResultScreens.h"
#include "support/game/GameTest.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;

constexpr int kLevelWithBoss = 4;
/// The device's limiter holds any mix just under 1, so a peak up there means that it had to.
constexpr float kLimiterThreshold = 0.95f;

/// Takes each frame's stretch of the loopback mix, and notes which clips are playing.
struct Ear : System {
    void Step(Phase phase) override
    {
        // Takes the sound once per frame, in the draw phase. Listening in other phases too would
        // take more than the one frame's length that passes.
        if (phase != Phase::Draw)
            return;
        AudioSystem& audio = GetSystem<AudioSystem>();
        for (const float sample : audio.Listen(Driver::kFrame))
            peak = std::max(peak, std::abs(sample));
        for (const std::shared_ptr<Voice>& voice : audio.Voices()) {
            if (!voice->IsOver())
                clips.insert(voice->clip->Address());
        }
    }

    float peak = 0;
    std::set<std::string> clips;
};

const Ear& StartListening()
{
    // Throws if the device can't be opened, so a test stops there instead of failing later on
    // silence.
    if (!GetSystem<AudioSystem>().Open(AudioOutput::Loopback))
        throw Error("There is no loopback device");
    return GetSystem<Ear>();
}

TEST(Playthrough, BattleIsHeardAndEffectsReturn)
{
    MenuGame game(SavedGame::AtLevel(kLevelWithBoss));
    game.WaitForMenu();
    const Ear& ear = StartListening();

    game.StartBattle();
    TouchPlayer player(game);
    // Gets the opening picks out of the way before the two turrets are forced.
    player.PlayUntil([&] { return !game.Find<GachaScreen>(); });
    // Whatever the draws bring, a pair to merge.
    for (int copy = 0; copy < 2; ++copy)
        game.Find<GachaController>()->ForceGacha("Minigun Turret");
    player.PlayUntil<ResultScreen>();
    // Leaves time for the last effects to end, as the checks below expect none to be active.
    game.RunSeconds(5);

    // The peak has to lie between 0.1 and 0.95: loud enough to be heard, but not so loud that the
    // limiter had to step in.
    EXPECT_GT(ear.peak, 0.1f);
    EXPECT_LT(ear.peak, kLimiterThreshold);
    for (const std::string clip : {"button", "music/meadow", "card_flip", "card_pick", "level_up", "pick_up", "place",
                                   "merge", "hit_soft", "slime_death", "coin"})
        EXPECT_THAT(ear.clips, Contains("sounds/" + clip));
    EXPECT_THAT(ear.clips, Contains(StartsWith("sounds/shot_")));
    // Either outcome will do, as long as the clip fits the screen that is showing.
    EXPECT_THAT(ear.clips, Contains(game.Find<WinScreen>() ? "sounds/win" : "sounds/lose"));

    EXPECT_FALSE(game.Find<VFXInstance>());
    EXPECT_FALSE(game.Find<ImageInstance>());
    EXPECT_FALSE(game.Find<TextInstance>());
    EXPECT_FALSE(game.Find<Projectile>());
}

TEST(Playthrough, AButtonThatVanishesAtItsClickIsStillHeard)
{
    ManagersOnlyGame game;
    game.LoadInterface();
    const Ear& ear = StartListening();
    // The button's close object is ".", the button itself, so the click hides the very object that
    // makes the sound.
    const Ref<GameObject> button = game.Build(R"({"extends": "ui/frame/button#Close",
        "components": {"Button": {"type": "CloseButton", "_closeObject": "."}}})",
                                              game.Find("Layer 5")->GetTransform());

    game.RunSeconds(0.5f);
    game.Tap(button);
    // Makes sure that the button is really gone; the sound after it would prove nothing otherwise.
    ASSERT_FALSE(button->IsActiveSelf());
    game.RunSeconds(0.3f);
    EXPECT_GT(ear.peak, 0.05f);
}

} // namespace
} // namespace game
