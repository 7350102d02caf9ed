/*
 * Runs engine time forward in known stretches and compares transforms, callbacks and waits with
 * values worked out by hand. The fixture owns one body, and the tests move it with a linear
 * one-axis tween, so its x at any moment is a simple proportion of the time passed. ExpectPath
 * keeps adding to that time, so its steps depend on what ran before it. One test plays a kept
 * tween beside a freshly built one and demands equal scales on each frame, and the last checks the
 * ease curves without the fixture.
 */
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear on purpose: the default ease slows towards the end, and the expected positions would
    // no longer be plain fractions of the distance.
    Tween MoveTo(float x, float duration) { return TweenPosition(_body, {x, 0, 0}, duration).SetEase(Ease::Linear); }

    /// Where the body is after each further stretch of time.
    void ExpectPath(std::initializer_list<std::pair<float, float>> path)
    {
        // The seconds are added to those already run, not counted from the start: {0.5, 5}, {1,
        // 10} looks at 0.5 s and then at 1.5 s.
        for (const auto& [seconds, x] : path) {
            RunSeconds(seconds);
            EXPECT_NEAR(_body->Position().x, x, 1e-3f) << "at " << Time::UnscaledElapsed();
        }
    }

    Ref<Transform> _body = GameObject::Create("Body")->GetTransform();
};

TEST_F(TweenTest, ASequenceReadsEachStartValueWhenItsStepBegins)
{
    int calls = 0;
    const Tween sequence = Sequence(_body)
                               .Append(MoveTo(10, 1))
                               .Join(TweenScale(_body, 3, 0.5f))
                               .AppendCallback([&] { ++calls; })
                               .AppendInterval(1)
                               .Append(MoveTo(20, 1))
                               .SetLoops(2);

    // One loop lasts 3 s: move, interval, move. The looks fall at 0.5, 1.5, 2.5, 3.5, 5.5 and 6 s.
    // At 3.5 s the second loop is half a second old and x is 5, so a loop starts again from 0 and
    // not from the 20 where the last one ended.
    ExpectPath({{0.5f, 5}, {1, 10}, {1, 15}, {1, 5}, {2, 15}, {0.5f, 20}});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(_body->LocalScale(), Vector3(3));
    RunFrames();
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, AnUnscaledYoyoRunsOnAnInactiveTargetWhileTimeStands)
{
    Time::SetScale(0);
    _body->GetGameObject()->SetActive(false);
    MoveTo(10, 1).SetDelay(0.5f).SetLoops(kLoopForever, LoopType::Yoyo).SetUnscaled();

    // The delay is spent once, before the first leg. After 1.75 s the tween has run 1.25 s, a
    // quarter into the way back, so x is 10 - 2.5 = 7.5. After 2.75 s it is a quarter into the
    // third leg, forward again.
    ExpectPath({{0.25f, 0}, {0.5f, 2.5f}, {1, 7.5f}, {1, 2.5f}});
}

TEST_F(TweenTest, KillingEndsTheWaitWithOrWithoutCompleting)
{
    for (const Finish finish : {Finish::No, Finish::Yes}) {
        // Both passes share the body, so the second has to start from 0 again.
        _body->SetPosition(kZero);
        std::string calls;
        const Tween tween = MoveTo(10, 1).OnComplete([&] { calls += "complete "; }).OnKill([&] { calls += "kill"; });
        const Async<> wait = AsAsync(tween);
        RunSeconds(0.5f);

        KillTweens(_body, finish);
        // The tween is already dead here. If this second kill still had an effect, the first pass
        // would also log "complete".
        tween.Kill(Finish::Yes);

        EXPECT_TRUE(wait.IsDone());
        EXPECT_EQ(calls, finish == Finish::Yes ? "complete kill" : "kill");
        // A plain kill leaves the body halfway at 5, while a finishing kill puts it at the end
        // value of 10. The extra second shows that nothing moves it afterwards.
        ExpectPath({{1, finish == Finish::Yes ? 10 : 5}});
    }
}

TEST_F(TweenTest, ACancelledTokenStopsTheTweenAndItsFlow)
{
    CancellationSource source;
    const Async<> flow = MoveTo(10, 1).WithCancellation(source.Token());
    RunSeconds(0.5f);
    source.Cancel();

    EXPECT_TRUE(flow.IsCancelled());
    ExpectPath({{1, 5}});
}

TEST_F(TweenTest, JumpsArcAndPunchesReturn)
{
    TweenJump(_body, {4, 0, 0}, 2, 1, 1);
    TweenPunchScale(_body, Vector3(0.5f), 1, 2);
    RunSeconds(0.5f);
    // Halfway through a single jump of height 2 the body is at the top of its arc, above the
    // middle of the way.
    EXPECT_LT(Distance(_body->Position(), {2, 2, 0}), 1e-3f);
    EXPECT_NEAR(_body->LocalScale().x, 1.5f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(_body->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(_body->LocalScale(), kOne);
}

TEST_F(TweenTest, TheLaterTweenWinsTheDefaultEaseSlowsAndTurnsTakeTheShortWay)
{
    TweenPosition(_body, {10, 0, 0}, 1);
    TweenPositionAxis(_body, 0, -10, 1).SetEase(Ease::Linear);
    TweenRotation(_body, Euler(0, -90, 0), 1).SetEase(Ease::Linear);
    const Ref<Transform> slowing = GameObject::Create("Slowing")->GetTransform();
    TweenScale(slowing, 3, 1);

    RunSeconds(0.5f);
    // Both tweens drive x, one towards 10 and one towards -10. The one made later decides, and
    // being linear it stands at -5 by now.
    EXPECT_LT(_body->Position().x, -4.5f);
    // Half of the turn to -90 degrees is -45, which reads back as 315. Going the long way round
    // would give 135.
    EXPECT_NEAR(EulerAngles(_body->Rotation()).y, 315, 1e-2f);
    // The default ease has covered 0.75 of the way at half time, as OutQuad does.
    EXPECT_NEAR(slowing->LocalScale().x, 1 + 2 * 0.75f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(_body->Position().x, -10);
}

TEST_F(TweenTest, AKeptTweenPlayedAgainMovesAsOneBuiltAnew)
{
    const auto squash = [](Ref<Transform> body, int& completions) {
        return Sequence(body)
            .Append(TweenScale(body, 0.5f, 0.15f))
            .Append(TweenScale(body, 1, 0.3f).SetEase(Ease::OutElastic, 0.8f, 0.5f))
            .OnComplete([&completions] { ++completions; });
    };
    const Ref<Transform> built = GameObject::Create("Built")->GetTransform();
    int builtCompletions = 0;
    int keptCompletions = 0;
    Tween latest;
    KeptTween kept;
    // Played again in mid-squash, a frame in, on the frame it ends and long after.
    for (const int frames : {4, 1, 27, 40, 10}) {
        // Made before the squash starts again, so outplayed by it.
        TweenScale(built, 1.2f, 0.1f);
        TweenScale(_body, 1.2f, 0.1f);
        latest.Kill();
        latest = squash(built, builtCompletions);
        if (kept)
            kept.Replay();
        else
            kept = KeptTween(squash(_body, keptCompletions));

        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Compared without a tolerance, so the replay has to take the very same steps as the
            // new tween.
            ASSERT_EQ(_body->LocalScale(), built->LocalScale()) << frame << " frames after a start";
        }
    }
    RunSeconds(0.5f);
    EXPECT_EQ(_body->LocalScale(), kOne);
    EXPECT_EQ(keptCompletions, builtCompletions);
    // The squash lasts 0.45 s, which is 27 frames. The starts given 4 frames and 1 frame are cut
    // off, those given 27 and 40 complete, and the last completes in the half second after the
    // loop.
    EXPECT_EQ(keptCompletions, 3);
}

TEST(Ease, ShapesPassThroughKnownPoints)
{
    const std::tuple<Ease, float, float> points[] = {{Ease::OutQuad, 0.5f, 0.75f},
                                                     {Ease::InCubic, 0.5f, 0.125f},
                                                     {Ease::InOutSine, 0.25f, 0.1464f},
                                                     {Ease::OutBack, 0.5f, 1.0877f},
                                                     {Ease::OutElastic, 0.999f, 1}};
    for (const auto& [ease, progress, value] : points)
        EXPECT_NEAR(Evaluate(ease, progress), value, 2e-3f) << static_cast<int>(ease);
}

} // namespace
} // namespace engine
