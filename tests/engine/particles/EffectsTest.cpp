/*
 * Steps particle systems, trails, lines and decals through simulated time and checks their playing
 * state, their counts and the quads they build. Build makes an effect from JSON fields, RunFrames
 * or RunSeconds moves time on, and Extent reduces the quads to a box that can be compared. One
 * test draws into an offscreen context and reads pixels back.
 */
#include "engine/particles/InterfaceParticles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serial/Serializer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/OffscreenContext.h"

namespace engine {
namespace {

// The tolerance absorbs the error of stepping: a fall of 1 unit taken in 60 steps, velocity first,
// comes out as about 1.017.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) < 0.05f;
}

class Effects : public EngineTest {
protected:
    Effects() : EngineTest({.contentRoots = {MERGEHOLD_CONTENT_DIR}}) {}

    template <class T = ParticleSystem>
    static Ref<T> Build(const std::string& fields, Ref<Transform> parent = nullptr)
    {
        const auto object = GameObject::Create("Effect", parent);
        // Kept inactive until the fields are read, so that OnEnable finds them filled in.
        object->SetActive(false);
        const auto component = object->AddComponent<T>();
        ReadFields(Reader(Json::Parse("{" + fields + "}", "test"), ReadContext{}), *component);
        object->SetActive(true);
        return component;
    }

    /// The box around what a viewer looking along +z is shown.
    static Bounds Extent(Ref<EffectRenderer> effect)
    {
        const auto corners = effect->BuildQuads(kIdentity);
        // Starting at the first corner keeps the origin out of the box; an effect without quads
        // gives an empty box at the origin.
        Bounds bounds{corners.empty() ? kZero : corners.front().position, kZero};
        for (const Vertex& corner : corners)
            bounds.Encapsulate(corner.position);
        return bounds;
    }
};

TEST_F(Effects, ASystemPlaysFromEnablingUntilTheLastParticleBelowItDies)
{
    const auto root = Build(R"("_duration": 0.2, "_burst": 3, "_lifetime": 0.3)");
    // The child's burst comes at 0.4 and lives until 0.9, long after the root's own particles died
    // at 0.3. The root must therefore still play at 0.85 and be done at 0.95.
    const auto child = Build(R"("_delay": 0.4, "_duration": 0, "_burst": 2, "_lifetime": 0.5)", root->GetTransform());
    for (const char* life : {"new", "reused"}) {
        SCOPED_TRACE(life);
        EXPECT_TRUE(root->IsPlaying());
        RunSeconds(0.25f);
        EXPECT_EQ(root->ParticleCount(), 3);
        EXPECT_EQ(child->ParticleCount(), 0);
        // The clock stops at the duration, 0.2, although 0.25 seconds have passed.
        EXPECT_EQ(root->GetTime(), root->Duration());
        RunSeconds(0.6f);
        EXPECT_EQ(root->ParticleCount(), 0);
        EXPECT_TRUE(root->IsPlaying());
        RunSeconds(0.1f);
        EXPECT_FALSE(root->IsPlaying());
        // Switching the object off and on must start the whole effect afresh, as the second pass
        // checks.
        root->GetGameObject()->SetActive(false);
        root->GetGameObject()->SetActive(true);
    }
}

TEST_F(Effects, StoppingLetsParticlesFinishAndClearingDoesNot)
{
    const auto root = Build(R"("_playOnEnable": false)");
    const auto smoke = Build(R"("_loop": true, "_duration": 0.3, "_rate": 20, "_lifetime": 1)", root->GetTransform());
    EXPECT_FALSE(root->IsPlaying());

    root->Play();
    RunSeconds(3);
    // Births and deaths balance at rate times lifetime, 20 * 1, however often the 0.3 second loop
    // restarts.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    root->Stop();
    RunSeconds(0.5f);
    // Half a second without births leaves the younger half of a one second lifetime.
    EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
    EXPECT_TRUE(root->IsPlaying());
    root->StopAndClear();
    EXPECT_FALSE(root->IsPlaying());
}

TEST_F(Effects, AComponentEnabledJustBeforeASystemSeesItPlayingAndCanStopIt)
{
    struct Stopper : Component {
        void OnEnable() override
        {
            sawItPlaying = GetComponent<ParticleSystem>()->IsPlaying();
            GetComponent<ParticleSystem>()->Stop();
        }
        bool sawItPlaying = false;
    };
    const auto object = GameObject::Create("Effect");
    object->SetActive(false);
    // Added before the system, so its OnEnable runs first. The system must already count as
    // playing then, and must not undo the Stop when its own turn comes.
    const auto stopper = object->AddComponent<Stopper>();
    const auto system = object->AddComponent<ParticleSystem>();
    object->SetActive(true);

    EXPECT_TRUE(stopper->sawItPlaying);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Effects, OnlyUnscaledParticlesRunWhilePausedAndNoneRollTheGamesDice)
{
    // A copy of the shared stream. It still yields the same next bits at the end only if nothing
    // has drawn from the original, although the speed ranges call for random numbers.
    RandomStream dice = Random::Stream();
    const auto scaled = Build(R"("_burst": 5, "_speed": [1, 2])");
    const auto unscaled = Build(R"("_burst": 5, "_speed": [1, 2], "_unscaledTime": true)");
    RunFrames();
    Time::SetScale(0);
    RunSeconds(1);

    EXPECT_EQ(scaled->ParticleCount(), 5);
    EXPECT_FALSE(unscaled->IsPlaying());
    EXPECT_EQ(Random::Stream().NextBits(), dice.NextBits());
}

TEST_F(Effects, ParticlesFlyAsTheirSystemWasPosedAndOnlyLocalOnesFollowIt)
{
    for (const bool local : {false, true}) {
        const auto system = Build(fmt::format(R"("_local": {}, "_burst": 1, "_lifetime": 2, "_speed": 3, "_gravity": 1,
            "_size": 0.5, "_sizeOverLife": [0, 1, 0], "_emitter": {{"shape": "Cone", "angle": 0}})",
                                              local));
        // Posed before the first frame, so the burst leaves with this pose: up turns to +x, and
        // the scale doubles speed, size and fall.
        system->GetTransform()->SetPositionAndRotation({10, 0, 0}, Euler(0, 0, -90));
        system->GetTransform()->SetLocalScale(kOne * 2.0f);
        // Leaves the particle one second old, halfway through its life, where the size curve peaks
        // at 1.
        RunFrames(61);
        system->GetTransform()->Translate({100, 0, 0});

        const Bounds shown = Extent(system);
        // x is 10 + 3 * 2 * 1 = 16, plus 100 if the particle follows its system. The fall is 1 * 2
        // / 2 = 1 along the world's down, even for a local particle of a turned system.
        EXPECT_THAT(shown.center, IsNear(Vector3(local ? 116 : 16, -1, -0.5f))) << local;
        EXPECT_THAT(shown.size, IsNear(Vector3(1, 1, 0))) << local;
        EXPECT_TRUE(system->GetBounds().Contains(shown.center)) << local;
    }
}

TEST_F(Effects, TintedAndAdditiveEffectsShareOneBrush)
{
    const auto plain = Build(R"("_burst": 1)");
    const auto tinted = Build(R"("_burst": 1, "_additive": true)");
    RunFrames();
    // Both colours are set after the burst and still show, multiplied together: (1, 0.5, 1) *
    // (0.5, 1, 1) = (0.5, 0.5, 1). Since the quads carry them, the brush needs no overrides that
    // would split a batch.
    tinted->SetStartColor({1, 0.5f, 1});
    tinted->OwnMaterial()->SetColor("_BaseColor", {0.5f, 1, 1});

    EXPECT_EQ(plain->BuildQuads(kIdentity).front().color, Color::White());
    EXPECT_EQ(tinted->BuildQuads(kIdentity).front().color, (Color{0.5f, 0.5f, 1}));
    EXPECT_EQ(plain->EffectBrush().material, tinted->EffectBrush().material);
    EXPECT_EQ(tinted->EffectBrush().overrides, nullptr);
}

TEST_F(Effects, AHundredSystemsCostOneDrawCallAndTheInterfaceDrawsItsOwnOnTop)
{
    const OffscreenContext context({54, 96});
    Screen::SetWindowSize(54, 96);
    RenderSystem& render = GetSystem<RenderSystem>();
    render.EnableDrawing();
    Spawn<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    RunFrames();
    const int idleCalls = render.DrawCalls();

    const std::string disc = R"("_sprite": "sprites/particles/disc", "_burst": 1, )";
    for (int i = 0; i < 100; ++i)
        Build(disc + R"("_size": 4, "_additive": true)")->OwnMaterial()->SetBaseColor({0.1f, 0, 0});
    RunFrames();
    EXPECT_EQ(render.DrawCalls(), idleCalls + 1);

    const auto screen = GameObject::Create("Screen", nullptr, &TypeOf<RectTransform>());
    screen->AddComponent<Canvas>();
    screen->AddComponent<InterfaceParticles>();
    Build(disc + R"("_size": 200, "_color": "#0000ff")", screen->GetTransform());
    RunFrames();
    const Bitmap shot = render.Capture();
    // The blue interface disc covers the centre. Twelve pixels off it the red ones show, whose
    // hundred layers of 0.1 add up past full red, and 32 pixels off nothing is drawn.
    EXPECT_EQ(shot.At(27, 48), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shot.At(27, 60), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(27, 80), (Rgba{0, 0, 0, 255}));
    // The context ends with this scope while the render system belongs to the fixture's engine, so
    // drawing stops first.
    render.DisableDrawing();
}

TEST_F(Effects, ATrailCoversItsLastMomentsAndSkipsWhereItWasSwitchedOff)
{
    // At 60 frames a second 0.505 seconds span 30.3 frames: points aged 0 to 30 frames remain, 31
    // in all, and cover 30 * 0.2 = 6 units. The odd 0.005 keeps the oldest point clear of a
    // rounding error.
    const auto trail = Build<TrailRenderer>(R"("_time": 0.505, "_startWidth": 0.4)");
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->GetTransform()->Translate(kRight * 0.2f);
            RunFrames();
        }
    };
    fly(60);
    EXPECT_EQ(trail->PositionCount(), 31);
    EXPECT_THAT(Extent(trail).Min(), IsNear(Vector3(6, -0.2f, 0)));
    EXPECT_THAT(Extent(trail).Max(), IsNear(Vector3(12, 0.2f, 0)));

    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    fly(3);
    trail->SetEmitting(false);
    fly(5);
    trail->SetEmitting(true);
    fly(3);
    // Three points make two segments of four corners each, on either side of the gap, and no
    // segment bridges it.
    EXPECT_EQ(trail->BuildQuads(kIdentity).size(), 4 * (2 + 2));

    RunSeconds(0.6f);
    EXPECT_TRUE(trail->BuildQuads(kIdentity).empty());
}

TEST_F(Effects, ALineGrowsFromItsEndAndADecalLiesOnTheGround)
{
    const auto line = Build<LineRenderer>(R"("_positions": [[2, 1, 0], [6, 1, 0]], "_width": 0.5)");
    // The new point must repeat the last one; at the origin it would stretch the box to x = 0.
    line->SetPositionCount(3);
    EXPECT_THAT(Extent(line).Min(), IsNear(Vector3(2, 0.75f, 0)));
    EXPECT_THAT(Extent(line).Max(), IsNear(Vector3(6, 1.25f, 0)));

    const auto decal = Build<Decal>(R"("_size": [1, 3])");
    // The pitch of 30 and the height of 2 must not show: the decal lies flat at y = 0, and the yaw
    // of 90 swaps its sides to 3 by 1.
    decal->GetTransform()->SetPositionAndRotation({5, 2, 0}, Euler(30, 90, 0));
    decal->SetFadeFactor(0.25f);
    EXPECT_THAT(Extent(decal).center, IsNear(Vector3(5, 0, 0)));
    EXPECT_THAT(Extent(decal).size, IsNear(Vector3(3, 0, 1)));
    EXPECT_EQ(decal->BuildQuads(kIdentity).front().color.a, 0.25f);
}

} // namespace
} // namespace engine
