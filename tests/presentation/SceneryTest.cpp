/*
 * Checks objects around the battle that run on their own timers or events: a breakable barrel, a
 * blinking arrow, the published wind, a fading scorch and awaited particles. Most tests sample the
 * state just before and just after the moment it should change, which pins down the duration
 * between two bounds.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Decal.h"
#include "engine/render/RenderSystem.h"
#include "presentation/destroyables/Destroyable.h"
#include "presentation/effects/ParticlePlayers.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

class Scenery : public BattleTest {};

TEST_F(Scenery, ABlastSmashesABarrelThatNobodyAimsAt)
{
    LoadEmptyField();
    const Ref<GameObject> barrel = Instantiate("field/breakables#Barrel");
    barrel->GetTransform()->SetPosition({0.7f, 0, 3});
    // Inactive planks are included because they are not all active while the barrel is whole.
    const std::vector<Ref<Rigidbody>> planks = barrel->GetComponentsInChildren<Rigidbody>(Inactive::Include);
    int breaks = 0;
    barrel->GetComponent<Destroyable>()->OnDestroyed.Subscribe(barrel, [&breaks] { ++breaks; });
    SpawnUnit("Mortar Turret", "B2");
    RunSeconds(4);
    // Four seconds beside a turret with no enemy leave the barrel whole, so it is not a target
    // itself.
    EXPECT_EQ(breaks, 0);

    // The dummy stands 0.7 from the barrel, so a shot aimed at it catches the barrel too.
    SpawnDummy({0, 0, 3});
    RunUntil([&] { return breaks > 0; }, "the barrel to break");
    for (const Ref<Rigidbody> plank : planks)
        EXPECT_GT(Length(plank->Velocity()), 0);
    RunSeconds(5);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(planks.at(0)->IsActiveAndEnabled());
}

TEST_F(Scenery, AnArrowReusedEarlyBlinksItsFullTime)
{
    const Ref<GameObject> arrow = Instantiate("field/markers#Direction");
    RunSeconds(0.8f);
    arrow->SetActive(false);
    arrow->SetActive(true);
    // A timer left over from the first 0.8 seconds would end the blinking early. The arrow lasts
    // 1.3 seconds after its reuse and is gone by 1.6.
    RunSeconds(1.3f);
    EXPECT_TRUE(arrow->IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(Scenery, TheWindIsPublishedAgainWhenItTurns)
{
    const Ref<GameObject> weather = Build(R"({ "components": { "WeatherController": {} } })");
    const auto wind = [] { return GetSystem<RenderSystem>().Globals().GetVector("_wind_dir"); };
    // The first three components hold the direction and the fourth the strength.
    EXPECT_EQ(wind(), Vector4(kForward, 5));
    weather->GetTransform()->SetForward(kRight);
    RunFrames();
    EXPECT_TRUE(Approximately(wind(), Vector4(kRight, 5)));
}

TEST_F(Scenery, AScorchHoldsAndThenFades)
{
    const Ref<Decal> scorch = Instantiate("effects/deaths#Scorch")->GetComponent<Decal>();
    // The samples fall at 0.75, 1.5, 2.25 and 3 seconds: full until 1.5, half gone at 2.25 and
    // nothing at 3.
    for (const float expected : {1.0f, 1.0f, 0.5f, 0.0f}) {
        RunSeconds(0.75f);
        EXPECT_NEAR(scorch->FadeFactor(), expected, 0.03f);
    }
}

TEST_F(Scenery, AwaitedParticlesRefuseASecondPlay)
{
    const auto particles = Build(R"({ "components": { "ParticleSystem": { "_duration": 0.5, "_playOnEnable": false },
        "AwaitableParticleSystem": { "_particleSystem": "." } } })")
                               ->GetComponent<AwaitableParticleSystem>();
    const Async<bool> twice = particles->TryPlay(2);
    // While the first play runs, another is refused at once with false, but a request for zero
    // plays succeeds at once.
    EXPECT_FALSE(particles->TryPlay(3).Result());
    EXPECT_TRUE(particles->TryPlay(0).Result());
    // Two plays of 0.5 seconds take one second, so the first request is still open at 0.9.
    RunSeconds(0.9f);
    EXPECT_FALSE(twice.IsDone());
    EXPECT_TRUE(Await(twice, 0.3f));
}

} // namespace
} // namespace game
