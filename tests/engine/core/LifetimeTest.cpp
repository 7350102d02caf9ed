/*
 * Tests the order of a frame's steps and the end of whatever hangs on an object: its flows,
 * tweens, subscriptions and memory. Probes write the callbacks they receive into a journal, and
 * hooks let a test sleep, disable or destroy things from inside such a callback. A test sets up
 * its probes, runs frames and takes the journal, which empties it for the next check. NoteOutcome
 * does the same for a flow, whose end is kept as a word or an error text. The later tests check
 * poses and component lookups on the same fixture.
 */
#include "engine/core/BlockPool.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TransformTweens.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <cstring>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down its life steps, and runs a test's hook inside any of them.
class Probe : public Component {
public:
    // Writes the label and the step, then runs the hook stored under the step without its label.
    // Without a journal the hook still runs.
    void Note(const std::string& step)
    {
        if (journal)
            journal->push_back(label + step);
        // The hook is copied out first, since it may clear the hooks or destroy this probe while
        // it runs.
        if (const auto hook = hooks.GetOr(step))
            hook();
    }

    void OnSignal() { Note("signal"); }
    void Sleep() { SleepUpdate(); }
    void Wake() { WakeUpdate(); }

    // Both arguments are taken by value: the flow outlives the call and would be left with
    // dangling references.
    Async<> NoteAfter(Wait wait, std::string step)
    {
        co_await wait;
        Note(step);
    }

    // Destroying the owner does not cut the flow off at once. It runs on to its next wait and ends
    // there, so "resumed" must not appear.
    Async<> DestroySelfMidway()
    {
        co_await NextFrame();
        Destroy(GetGameObject());
        Note("still running");
        co_await NextFrame();
        Note("resumed");
    }

    Async<> Nest() { co_await NoteAfter(Delay(1), "nested"); }

    Journal* journal = nullptr;
    std::string label;
    OrderedMap<std::string, std::function<void()>> hooks;

private:
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct JournalOwner {
    Journal _journal; // outlives the application, whose quit runs the last steps
};

// The journal's base stands first, so it is built before the application and destroyed after it.
class Lifetime : protected JournalOwner, public EngineTest {
protected:
    // An active probe wakes while it is being spawned, before it has a journal, so its "wake" and
    // "enable" are not written. Under an inactive parent both come later and are.
    Ref<Probe> Watch(Ref<Transform> parent = nullptr, std::string label = "")
    {
        const Ref<Probe> probe = Spawn<Probe>(parent);
        probe->journal = &_journal;
        probe->label = std::move(label);
        return probe;
    }

    /// Labelled "a " to "d ", and past their first frame.
    std::vector<Ref<Probe>> WatchFour()
    {
        std::vector<Ref<Probe>> probes;
        for (const char* label : {"a ", "b ", "c ", "d "})
            probes.push_back(Watch(nullptr, label));
        // Drops the notes of the first frame, so that "start" is out of the way.
        Updates();
        return probes;
    }

    /// Those of the next frame.
    Journal Updates()
    {
        RunFrames();
        // The leading space ties the search to labelled probes: it finds "a update" but not a bare
        // "update".
        return Take(" update");
    }

    // Empties the journal and returns the steps that contain the text. The others are lost too, so
    // a test can filter a frame only once. The empty text matches every step.
    Journal Take(std::string_view containing = "")
    {
        std::erase_if(_journal, [&](const std::string& step) { return step.find(containing) == std::string::npos; });
        return std::exchange(_journal, {});
    }
};

// Leaves "done", "cancelled" or the error's text, and does not touch the outcome while the flow
// still waits. The string must outlive the flow.
Async<> NoteOutcome(Async<> flow, std::string* outcome)
{
    try {
        *outcome = co_await flow.SuppressCancellation() ? "cancelled" : "done";
    } catch (const Error& error) {
        *outcome = error.what();
    }
}

TEST_F(Lifetime, AFrameRunsItsStepsInOrder)
{
    const Ref<Probe> probe = Watch();
    // Takes the first probe past its start, so that the next frame has one old and one new
    // component.
    RunFrames();
    // The wait begins in the very frame under test, after its continuations have run, and must
    // therefore end in the frame after it.
    Watch(nullptr, "new ")->hooks["start"] = [&] { probe->NoteAfter(NextFrame(), "queued").Forget(); };
    Take();

    // The waits are begun in another order than they are expected in, so the result comes from the
    // phases.
    probe->NoteAfter(EndOfFrame(), "end of frame").Forget();
    probe->NoteAfter(NextFrame(), "continuation").Forget();
    probe->NoteAfter(NextFixedStep(), "fixed continuation").Forget();
    probe->NoteAfter(NextFrame(Phase::FrameStart), "frame start").Forget();
    TweenScale(probe->GetTransform(), 2, 0).OnComplete([&] { probe->Note("tween"); });
    // A frame as long as one fixed step, so that exactly one step falls into it.
    _application.Tick(Time::kFixedDeltaTime);

    // There is no "new fixed", since fixed steps come before the new probe has started.
    EXPECT_THAT(Take(), ElementsAre("frame start", "fixed continuation", "fixed", "continuation", "new start", "update",
                                    "new update", "tween", "late", "new late", "end of frame"));
    // With time standing still the fixed step is missing, while updates go on.
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("queued", "update", "new update", "late", "new late"));
}

TEST_F(Lifetime, UpdatesKeepTheirOrderThroughRemovalsAndReturns)
{
    const std::vector<Ref<Probe>> probes = WatchFour();

    // A component that comes back goes last; the places the gaps leave behind must still be the right ones.
    probes[1]->SetEnabled(false);
    probes[3]->SetEnabled(false);
    probes[1]->SetEnabled(true);
    EXPECT_THAT(Updates(), ElementsAre("a update", "c update", "b update"));
    // The order is now a, c, b. When c leaves and d joins at the end, it becomes a, b, d.
    probes[2]->SetEnabled(false);
    probes[3]->SetEnabled(true);
    EXPECT_THAT(Updates(), ElementsAre("a update", "b update", "d update"));
    // Leaves b alone, behind which c joins.
    probes[0]->SetEnabled(false);
    probes[3]->SetEnabled(false);
    probes[2]->SetEnabled(true);
    EXPECT_THAT(Updates(), ElementsAre("b update", "c update"));
}

TEST_F(Lifetime, ASleepingUpdateKeepsItsPlaceAndWakesIntoTheRunThatHasNotReachedIt)
{
    const std::vector<Ref<Probe>> probes = WatchFour();

    // Falls asleep inside its own update, so b is still in this run and missing from the next.
    probes[1]->hooks["update"] = [&] { probes[1]->Sleep(); };
    EXPECT_THAT(Updates(), ElementsAre("a update", "b update", "c update", "d update"));
    EXPECT_THAT(Updates(), ElementsAre("a update", "c update", "d update"));
    probes[1]->hooks.clear();

    // Woken by a later one, it waits for the next run; woken by an earlier one, it runs in this one.
    probes[2]->hooks["update"] = [&] { probes[1]->Wake(); };
    // c wakes b, but the run has already passed b's place.
    EXPECT_THAT(Updates(), ElementsAre("a update", "c update", "d update"));
    probes[2]->hooks.clear();
    // b is awake again by now, so c's sleep would leave a, b, d; woken by a, which comes before
    // it, c still gets its turn.
    probes[2]->Sleep();
    probes[0]->hooks["update"] = [&] { probes[2]->Wake(); };
    EXPECT_THAT(Updates(), ElementsAre("a update", "b update", "c update", "d update"));
    probes[0]->hooks.clear();

    // Closing the gaps before it keeps it in order; enabled again, it comes back awake and last.
    probes[2]->Sleep();
    probes[0]->SetEnabled(false);
    probes[1]->SetEnabled(false);
    EXPECT_THAT(Updates(), ElementsAre("d update"));
    probes[2]->Wake();
    EXPECT_THAT(Updates(), ElementsAre("c update", "d update"));
    probes[2]->Sleep();
    probes[2]->SetEnabled(false);
    probes[2]->SetEnabled(true);
    // a is disabled, and waking must not bring a disabled component back into the run.
    probes[0]->Wake();
    EXPECT_THAT(Updates(), ElementsAre("d update", "c update"));
}

TEST_F(Lifetime, ActivationGoesThroughTheSubtreeAndMayBeReentered)
{
    const Ref<GameObject> root = GameObject::Create("Root");
    root->SetActive(false);
    const Ref<Probe> first = Watch(root->GetTransform(), "a ");
    Watch(root->GetTransform(), "b ");
    // Switches the root off from within the disabling of its first child, so one change of state
    // begins inside another.
    first->hooks["disable"] = [root] { root->SetActive(false); };

    root->SetActive(true);
    // Disabling a runs the hook, which turns the root off and disables b. a is already on its way
    // out and must not be told twice.
    first->SetEnabled(false);
    // b returns, while a stays disabled by its own setting. Neither wakes a second time.
    root->SetActive(true);

    EXPECT_THAT(Take(), ElementsAre("a wake", "a enable", "b wake", "b enable", "a disable", "b disable", "b enable"));
}

TEST_F(Lifetime, AnObjectMayDestroyItselfInItsUpdateEventOrFlow)
{
    const Ref<Probe> updating = Watch(nullptr, "update: ");
    updating->hooks["update"] = [updating] { Destroy(updating->GetGameObject()); };
    const Ref<Probe> waiting = Watch(nullptr, "flow: ");
    std::string outcome;
    NoteOutcome(waiting->DestroySelfMidway(), &outcome).Forget();
    RunFrames(3);
    // The flow runs before the frame's starts, so its probe is destroyed without ever starting.
    // Disable and destroy happen inside the call to Destroy, ahead of "still running".
    EXPECT_THAT(Take(), ElementsAre("flow: disable", "flow: destroy", "flow: still running", "update: start",
                                    "update: update", "update: disable", "update: destroy"));
    EXPECT_EQ(outcome, "cancelled");

    const Ref<Probe> listening = Watch();
    listening->hooks["signal"] = [listening] { Destroy(listening->GetGameObject()); };
    Event<> signal;
    // Subscribed twice: the first call destroys the listener, so the second must be skipped
    // although the raise is still under way.
    signal.Subscribe(listening.Get(), &Probe::OnSignal);
    signal.Subscribe(listening.Get(), &Probe::OnSignal);
    signal.Raise();
    EXPECT_THAT(Take(), ElementsAre("signal", "disable", "destroy"));
    // Access through a reference to a destroyed object raises an error.
    EXPECT_THROW(listening->OnSignal(), Error);
}

TEST_F(Lifetime, APlainObjectMayLoseItsLastOwnerInsideItsOwnEvent)
{
    struct Counter : virtual Object {
        Event<> changed;
        int raises = 0;
    };
    auto owner = Make<Counter>();
    const Ref<Counter> counter = owner;
    Counter* raw = owner.get();
    // Drops the last owner while the object's own event is still calling this closure.
    raw->changed.Subscribe(raw, [&] { owner.reset(); });

    raw->changed.Raise();
    // The object no longer counts as alive, but its memory must last beyond the raise for this
    // write.
    ++raw->raises;

    EXPECT_FALSE(counter);
}

TEST_F(Lifetime, ARoundOfFlowsTweensAndPlainObjectsReusesTheMemoryOfTheLast)
{
    if (!CanCountAllocations())
        GTEST_SKIP() << "needs the address sanitizer";
    struct Shot : virtual Object {
        Event<> landed;
    };
    const Ref<Probe> probe = Spawn<Probe>();
    int landings = 0;
    const auto round = [&] {
        const auto shot = Make<Shot>();
        // Captures a reference and not the shared pointer, because the shot owns the event and
        // would otherwise keep itself alive.
        shot->landed.Subscribe(probe, [&landings, shot = Ref(shot)] { landings += shot ? 1 : 0; });
        probe->Nest().Forget();
        probe->NoteAfter(WaitUntil([&landings, shot] { return landings > 0 && shot; }), "landed").Forget();
        TweenLocalPosition(probe->GetTransform(), Vector3(1, 2, 3), 0.5f).SetEase(Ease::OutBack);
        RunFrames();
        shot->landed.Raise();
        // Outlasts the nested delay of 1 second and the tween of 0.5, so everything begun in the
        // round has ended and given its memory back.
        RunSeconds(1.1f);
        // Puts the start values back, so that every round does the same work.
        probe->GetTransform()->SetLocalPosition({});
        landings = 0;
    };
    for (int warmUp = 0; warmUp < 2; ++warmUp)
        round(); // fills the pools, and both of the scheduler's swapping queues

    EXPECT_EQ(AllocationsDuring(round), 0);
}

TEST_F(Lifetime, APlainObjectsWaitsAndSubscriptionsEndWithItsLastOwner)
{
    struct Condition : virtual Object {
        Async<> CountAfter(Wait wait)
        {
            co_await wait;
            ++*count;
        }

        void OnSignal() { ++*count; }

        // Points outside the object, so the test can still read the count when the object is gone.
        int* count = nullptr;
    };
    int count = 0;
    auto owner = Make<Condition>();
    owner->count = &count;
    Event<> signal;
    signal.Subscribe(owner.get(), &Condition::OnSignal);
    std::string outcome;
    NoteOutcome(owner->CountAfter(Delay(1)), &outcome).Forget();
    owner->CountAfter(NextFrame()).Forget();

    // Ends both waits and the subscription at once. Two seconds would have been enough for either
    // wait to count.
    owner.reset();
    signal.Raise();
    RunSeconds(2);

    EXPECT_EQ(count, 0);
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_FALSE(signal.HasSubscribers());
}

// These flows wait for a source that is not completed in this test. No frame looks at them while
// they wait, so their end cannot be noticed by polling and has to come at the end of a frame.
TEST_F(Lifetime, AFlowThatNoFramePollsEndsAtTheEndOfTheFrameInWhichItsOwnerWentOrItWasStopped)
{
    struct Holder : virtual Object {
        Async<> Await(Async<> other) { co_await other; }
    };
    const AsyncSource<> never;
    auto owner = Make<Holder>();
    std::string orphaned;
    NoteOutcome(owner->Await(never.Get()), &orphaned).Forget();
    RunFrames(3); // frames in which nothing was orphaned
    EXPECT_EQ(orphaned, "");
    owner.reset();
    RunFrames();
    EXPECT_EQ(orphaned, "cancelled");

    Async<> stopped;
    // The closure must outlive its flow, because the captures are in the closure and not in the
    // coroutine's frame.
    const auto stopSelf = [&]() -> Async<> {
        co_await NextFrame();
        // Stops the flow from inside itself; it runs on to the next wait, which would otherwise
        // last forever.
        stopped.Stop();
        co_await never.Get();
    };
    stopped = stopSelf();
    RunFrames(3);
    EXPECT_TRUE(stopped.IsCancelled());
}

TEST_F(Lifetime, UnloadingASceneEndsItsFlowsTweensAndSubscriptions)
{
    Scene& scene = GetSystem<Scenes>().Create("Battle");
    scene.Wake();
    const Ref<Probe> survivor = Spawn<Probe>();
    // Keeps this probe out of the unloading, so that its survival can be checked at the end.
    survivor->GetGameObject()->KeepAcrossScenes();
    const Ref<Probe> probe = Watch();
    Event<> signal;
    signal.Subscribe(probe.Get(), &Probe::OnSignal);
    // The condition reads the probe through a raw pointer, so it must not be polled once the probe
    // is destroyed.
    probe->NoteAfter(WaitUntil([raw = probe.Get()] { return raw->label == "never"; }), "polled").Forget();
    std::string flow;
    std::string tween;
    NoteOutcome(probe->Nest(), &flow).Forget();
    NoteOutcome(AsAsync(TweenScale(probe->GetTransform(), 2, 1).OnComplete([&] { probe->Note("tweened"); })), &tween)
        .Forget();
    RunFrames(2);
    Take();

    GetSystem<Scenes>().Unload(&scene);
    signal.Raise();
    RunSeconds(2);

    // No signal, no poll, no nested note and no completed tween after the unload, though there
    // were two seconds for them.
    EXPECT_THAT(Take(), ElementsAre("disable", "destroy"));
    EXPECT_EQ(flow, "cancelled");
    // A flow that awaits a tween goes on as done when the tween is cut short, even though the
    // tween's own completion callback is not called.
    EXPECT_EQ(tween, "done");
    EXPECT_TRUE(survivor);
}

TEST_F(Lifetime, TheFrameThatUnloadsASceneEndsByGivingThePoolsBlocksBack)
{
    Scene& scene = GetSystem<Scenes>().Create("Battle");
    scene.Wake();
    const Ref<Probe> probe = Spawn<Probe>();
    for (int i = 0; i < 3; ++i)
        probe->Nest().Forget();
    // Longer than the delay inside the three flows, which end and leave their blocks waiting in
    // the pool.
    RunSeconds(1.1f);
    EXPECT_GT(BlockPool::WaitingBytes(), 0u) << "a playing scene keeps what its finished flows freed";

    GetSystem<Scenes>().Unload(&scene);
    EXPECT_GT(BlockPool::WaitingBytes(), 0u) << "the destroyed objects are freed at the end of the frame";
    RunFrames();
    EXPECT_EQ(BlockPool::WaitingBytes(), 0u);
}

TEST_F(Lifetime, AnErrorEndsOnlyItsOwnStepOrFlow)
{
    const Ref<Probe> faulty = Watch(nullptr, "faulty ");
    Watch(nullptr, "sound ");
    faulty->hooks["update"] = [] { Ref<Transform>()->Position(); };
    faulty->hooks["fail"] = [] { throw Error("broken"); };
    std::string awaited;
    // This error goes to the flow that awaits it and is not logged.
    NoteOutcome(faulty->NoteAfter(NextFrame(), "fail"), &awaited).Forget();
    // Nobody awaits this one, so its error goes to the log.
    faulty->NoteAfter(NextFrame(), "fail").Forget();

    RunFrames();

    EXPECT_THAT(_journal, ::testing::Contains("sound update")); // the run goes on after the step that threw
    // The faulty probe still gets its late update in the same frame: an error ends the step and
    // not the component.
    EXPECT_THAT(Take("late"), ElementsAre("faulty late", "sound late"));
    EXPECT_EQ(awaited, "broken");
    // Two errors for three failures, since the awaited one was delivered to its awaiter. Flows run
    // ahead of updates, so "broken" comes first.
    EXPECT_THAT(_log.TakeErrors(),
                ElementsAre("broken (in Probe)", ::testing::HasSubstr("Null reference: Ref<Transform>")));
}

// The list starts as a, b, a. While b is called in the first raise, the first a is removed, but
// the raise goes on over its snapshot; b, a remain. The second raise removes the other a in the
// same way and still calls it, which leaves b.
TEST_F(Lifetime, EventsCallASnapshotAndRemoveTheFirstEqualSubscription)
{
    const Ref<Probe> a = Watch(nullptr, "a ");
    const Ref<Probe> b = Watch(nullptr, "b ");
    Event<int> signal;
    for (const Ref<Probe>& probe : {a, b, a})
        signal.Subscribe(probe.Get(), &Probe::OnSignal);
    b->hooks["signal"] = [&] { signal.Unsubscribe(a.Get(), &Probe::OnSignal); };

    signal.Raise(1);
    EXPECT_THAT(Take(), ElementsAre("a signal", "b signal", "a signal"));
    signal.Raise(2);
    EXPECT_THAT(Take(), ElementsAre("b signal", "a signal"));
    signal.Raise(3);
    EXPECT_THAT(Take(), ElementsAre("b signal"));

    // Removing a subscription that is not there, or one of a null listener, does nothing.
    signal.Unsubscribe(a.Get(), &Probe::OnSignal);
    signal.Unsubscribe(nullptr, &Probe::OnSignal);
    signal.Raise(4);
    EXPECT_THAT(Take(), ElementsAre("b signal"));
}

// Frames last a sixtieth of a second. The unscaled half second ends on frame 30. At half speed the
// scaled one takes a full second and ends on frame 60. A delay of zero still waits for the next
// frame.
TEST_F(Lifetime, DelaysEndOnTheFirstFrameAtOrPastThem)
{
    const Ref<Probe> probe = Watch();
    Time::SetScale(0.5f);
    probe->NoteAfter(Delay(0.5f), "#scaled").Forget();
    probe->NoteAfter(DelayUnscaled(0.5f), "#unscaled").Forget();
    probe->NoteAfter(Delay(0), "#zero").Forget();

    // Each pair gives the frames to run further and the steps expected in them, so the frames add
    // up to 0, 1, 29, 30, 59 and 60.
    const std::pair<int, Journal> expected[] = {{0, {}},  {1, {"#zero"}},  {28, {}}, {1, {"#unscaled"}},
                                                {29, {}}, {1, {"#scaled"}}};
    for (const auto& [frames, steps] : expected) {
        RunFrames(frames);
        EXPECT_EQ(Take("#"), steps) << "frame " << Time::FrameCount();
    }
}

TEST_F(Lifetime, WaitingFlowsResumeInTheOrderTheyBeganToWaitAndThoseBegunInAPassWaitForTheNext)
{
    // The steps begin with a hash, which lets Take leave out the probe's ordinary updates.
    const Ref<Probe> probe = Watch();
    probe->hooks["#1"] = [&] { probe->NoteAfter(NextFrame(), "#again").Forget(); };
    probe->hooks["#e"] = [&] { probe->NoteAfter(NextFrame(), "#f").Forget(); };
    // The waits mix lengths of one, two and three frames, so that ended ones leave gaps between
    // those that go on. The second pass ends a and d, then "#again", which began to wait after
    // them.
    probe->NoteAfter(DelayFrames(2), "#a").Forget();
    probe->NoteAfter(NextFrame(), "#1").Forget();
    probe->NoteAfter(DelayFrames(3), "#b").Forget();
    probe->NoteAfter(NextFrame(), "#c").Forget();
    probe->NoteAfter(DelayFrames(2), "#d").Forget();

    RunFrames();
    EXPECT_THAT(Take("#"), ElementsAre("#1", "#c"));
    RunFrames();
    EXPECT_THAT(Take("#"), ElementsAre("#a", "#d", "#again"));
    // Begun where the ended ones were, it still comes after the one that has waited longer; and the last of a pass
    // may begin another wait, which waits for the next pass.
    probe->NoteAfter(NextFrame(), "#e").Forget();
    RunFrames();
    EXPECT_THAT(Take("#"), ElementsAre("#b", "#e"));
    RunFrames();
    EXPECT_THAT(Take("#"), ElementsAre("#f"));
}

TEST_F(Lifetime, AFixedStepWaitSeesTheFixedDeltaAndNoneComesWhileTimeStands)
{
    const Ref<Probe> probe = Watch();
    // Notes the delta from inside the fixed step, where it must read 0.02 and not the length of
    // the frame.
    probe->hooks["#fixed"] = [&] { probe->Note(fmt::format("#delta {}", Time::DeltaTime())); };
    probe->NoteAfter(NextFixedStep(), "#fixed").Forget();
    // Two frames come to about 0.033 seconds, enough for one fixed step of 0.02.
    RunFrames(2);
    EXPECT_THAT(Take("#"), ElementsAre("#fixed", "#delta 0.02"));

    Time::SetScale(0);
    probe->NoteAfter(NextFixedStep(), "#fixed").Forget();
    // The wait is neither ended nor lost while time stands; it goes on once the scale is back.
    RunFrames(10);
    EXPECT_THAT(Take("#"), IsEmpty());
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_THAT(Take("#"), ElementsAre("#fixed", "#delta 0.02"));
}

TEST_F(Lifetime, CancellationIsSeenAtTheNextPollOrAtOnce)
{
    const Ref<Probe> probe = Watch();
    CancellationSource parent;
    // Linked to the parent's token, so cancelling the parent reaches the waits below through it.
    CancellationSource linked(parent.Token());
    const Async<> polled = probe->NoteAfter(Delay(1, linked.Token()), "#polled");
    const Async<> immediate = probe->NoteAfter(Delay(1, linked.Token()).CancelImmediately(), "#immediate");
    const Async<> suppressed = AsAsync(Delay(1, linked.Token()).SuppressCancellation());

    parent.Cancel();
    // Without immediate cancellation, a wait notices its token when the next frame polls it.
    EXPECT_FALSE(polled.IsDone());
    EXPECT_TRUE(immediate.IsCancelled());
    RunFrames();
    EXPECT_TRUE(polled.IsCancelled());
    // With cancellation suppressed, the wait ends early but its flow counts as completed.
    EXPECT_TRUE(suppressed.IsDone() && !suppressed.IsCancelled());
    EXPECT_THAT(Take("#"), IsEmpty());

    // On a token that is cancelled already, the wait ends its flow as it begins, in either phase.
    for (const Phase phase : {Phase::Update, Phase::LateUpdate}) {
        const Async<> late = probe->NoteAfter(Delay(1, linked.Token()).At(phase).CancelImmediately(), "#late");
        EXPECT_TRUE(late.IsCancelled());
    }
    RunFrames(2);
    EXPECT_THAT(Take("#"), IsEmpty());
}

TEST_F(Lifetime, ARestartCancelsWhatTheLastTokensReachedAndNothingElse)
{
    const Ref<Probe> probe = Watch();
    CancellationSource source;
    CancellationSource first;
    CancellationSource second;

    // A token still held sees the restart; the fresh one does not.
    const CancellationToken held = source.Token();
    // A restart cancels the token given out before and returns a new one that is not cancelled.
    EXPECT_FALSE(source.Restart().IsCancelled());
    EXPECT_TRUE(held.IsCancelled());

    // Nobody holds the last token, but someone listens to it.
    int heard = 0;
    source.Restart().OnCancelled(probe, [&] { ++heard; });
    source.Restart();
    EXPECT_EQ(heard, 1);

    // A restart drops the last link: the old linked token no longer reaches the source.
    source.Restart(first.Token());
    source.Restart(second.Token());
    first.Cancel();
    EXPECT_FALSE(source.IsCancelled());
    second.Cancel();
    EXPECT_TRUE(source.IsCancelled());

    // Once cancelled, with its links gone, a restart starts afresh, linked anew.
    CancellationSource third;
    const CancellationToken again = source.Restart(third.Token());
    EXPECT_FALSE(again.IsCancelled());
    third.Cancel();
    EXPECT_TRUE(again.IsCancelled());
    // Linking to a token that is already cancelled gives a token that is cancelled from the
    // beginning.
    EXPECT_TRUE(source.Restart(third.Token()).IsCancelled());
}

TEST_F(Lifetime, DeactivationEndsRoutinesAndTheEnabledTokenButNotOtherFlows)
{
    const Ref<Probe> probe = Watch();
    // A routine belongs to the active object and ends with the deactivation, so its plain "nested"
    // must not appear.
    probe->StartRoutine(probe->Nest());
    probe->NoteAfter(Delay(1, probe->EnabledToken()), "nested in the old life").Forget();
    probe->NoteAfter(Delay(1), "nested nowhere").Forget();

    probe->GetGameObject()->SetActive(false);
    probe->GetGameObject()->SetActive(true);
    // Asks for the token after the reactivation: the earlier one stays cancelled, and this is a
    // new one.
    probe->NoteAfter(Delay(1, probe->EnabledToken()), "nested in the new life").Forget();
    RunSeconds(2);

    EXPECT_THAT(Take("nested"), ElementsAre("nested nowhere", "nested in the new life"));
}

TEST_F(Lifetime, ReparentingKeepsTheChosenPose)
{
    const Ref<Transform> parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPositionAndRotation({1, 0, 0}, Euler(0, 90, 0));
    parent->SetLocalScale(Vector3(2));
    const Ref<Transform> child = GameObject::Create("Child")->GetTransform();
    child->SetPosition({0, 0, 1});

    // The child's local (0, 0, 1) is doubled to (0, 0, 2) by the parent's scale, turned to (2, 0,
    // 0) by its quarter turn and moved by (1, 0, 0), which gives (3, 0, 0).
    child->SetParent(parent, Keep::LocalPose);
    EXPECT_LT(Distance(child->Position(), {3, 0, 0}), 1e-5f);
    // Leaving the parent with the world pose kept moves the parent's turn and scale into the
    // child's own local values.
    child->SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(Distance(child->LocalPosition(), {3, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child->Forward(), kRight), 1e-5f);
    EXPECT_EQ(child->LocalScale(), Vector3(2));
    EXPECT_THROW(parent->SetParent(parent), Error);
}

// The uneven numbers make rounding visible: a shortcut that multiplies in another order would
// differ in the last bits. The bytes are compared because equality would take 0 and -0 for the
// same.
TEST_F(Lifetime, APositionFromTheParentHasTheBitsOfTheWholePose)
{
    const Ref<Transform> parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPositionAndRotation({1.3f, -0.7f, 2.9f}, Euler(17, 73, -31));
    parent->SetLocalScale({0.7f, 1.9f, 1.3f});
    const Ref<Transform> child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({0.31f, 1.7f, -2.3f});
    child->SetLocalRotation(Euler(5, 11, 13));

    // Asked before the child's world pose has been worked out, then again after Position has done
    // so; both ways must agree.
    const Vector3 stale = child->PositionFromParent();
    const Vector3 whole = child->Position();
    EXPECT_EQ(std::memcmp(&stale, &whole, sizeof(Vector3)), 0);
    const Vector3 fresh = child->PositionFromParent();
    EXPECT_EQ(std::memcmp(&fresh, &whole, sizeof(Vector3)), 0);
    // Without a parent, the position is the object's own.
    EXPECT_EQ(parent->PositionFromParent(), parent->Position());
}

TEST_F(Lifetime, AWorldPoseFollowsEachNewTurnAndScaleToTheBit)
{
    const Ref<Transform> parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPositionAndRotation({1.3f, -0.7f, 2.9f}, Euler(17, 73, -31));
    const Ref<Transform> child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({0.31f, 1.7f, -2.3f});

    // A turn that differs from the identity only in the sign of a zero gives other bits.
    const std::pair<Quaternion, Vector3> poses[] = {{kIdentity, kOne},
                                                    {Euler(5, 11, 13), kOne},
                                                    {Euler(5, 11, 13), {0.7f, 1.9f, -1.3f}},
                                                    {Quaternion(1, -0.0f, 0, 0), {0.7f, 1.9f, -1.3f}},
                                                    {Quaternion(1, -0.0f, 0, 0), kOne},
                                                    {kIdentity, kOne}};
    // Goes through the poses on one child, from plain to turned, scaled and back, so that anything
    // remembered from the pose before would show.
    for (const auto& [rotation, scale] : poses) {
        child->SetLocalRotation(rotation);
        child->SetLocalScale(scale);
        // Builds the expected matrix the long way: the turn, each of its three columns times the
        // scale of that axis, then the position as the fourth column.
        Matrix4 local = glm::mat4_cast(child->LocalRotation());
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= scale[axis];
        local[3] = Vector4(child->LocalPosition(), 1);
        const Matrix4 whole = parent->LocalToWorld() * local;
        EXPECT_EQ(std::memcmp(&child->LocalToWorld(), &whole, sizeof(Matrix4)), 0);
    }
}

class Marker : public Component {};

TEST_F(Lifetime, ComponentLookupsFollowAddsAndRemovals)
{
    const Ref<Probe> probe = Watch();
    const Ref<GameObject> object = probe->GetGameObject();
    const Ref<GameObject> child = GameObject::Create("Child", object->GetTransform());
    // Asks before there is a Marker, on the object and from its child, so that a remembered "none"
    // would be found out after the adding below.
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<Marker>(), nullptr);

    const Ref<Marker> first = object->AddComponent<Marker>();
    const Ref<Marker> second = object->AddComponent<Marker>();
    EXPECT_EQ(object->GetComponent<Marker>(), first);
    EXPECT_EQ(child->GetComponentInParent<Marker>(), first);
    // More questions than the object keeps answers for.
    EXPECT_EQ(object->GetComponent<Probe>(), probe);
    EXPECT_EQ(object->GetComponent<Transform>(), object->GetTransform());
    // The transform is itself a component and stands first among them.
    EXPECT_EQ(object->GetComponent<Component>().Get(), object->GetTransform().Get());
    EXPECT_NE(object->GetComponent<Object>(), nullptr);
    EXPECT_EQ(object->GetComponent<Marker>(), first);

    DestroyComponent(first);
    // With the first Marker gone, the lookups must move on to the second, also for the child that
    // asks through its parent.
    EXPECT_EQ(object->GetComponent<Marker>(), second);
    EXPECT_EQ(child->GetComponentInParent<Marker>(), second);
    DestroyComponent(second);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponentInChildren<Marker>(), nullptr);
}

} // namespace
} // namespace engine
