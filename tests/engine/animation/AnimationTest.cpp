/*
 * Runs small clips and state machines written as JSON on a puppet object, then checks the pose of
 * its arm and the lines it recorded. Animator picks a state from parameters and triggers, samples
 * that state's clip over the rest pose, and sends events and state changes to the puppet. Further
 * tests cover clips sampled directly, the search for keys, errors in content, and the ClipPlayer
 * and constraints, which work without a controller.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Constraint.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/math/Color.h"
#include "engine/serial/Serializer.h"
#include "support/EngineTest.h"

#include <cstring>
#include <limits>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

constexpr float kTolerance = 1e-3f;

// The witness of these tests: events, clip calls and state behaviours all end up in said, in the
// order they happen. Its described fields can be animated by tracks such as Puppet.tint, and its
// described method can be named by calls.
struct Puppet : Component, IAnimationEventListener {
    static void Describe(TypeBuilder<Puppet>& type)
    {
        type.Field("tint", &Puppet::tint).Field("mood", &Puppet::mood).Method("Say", &Puppet::Say);
    }

    void ReceiveEvent(const AnimationEvent& event) override
    {
        // Recorded before the object is switched off, so the event that ends the clip still shows
        // in the list.
        Say(event.text);
        if (event.text == "Vanish")
            GetGameObject()->SetActive(false);
    }

    void Say(const std::string& text) { said.push_back(text); }
    // Empties the list as it returns it, so each expectation covers only what was said since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(said, {}); }

    Color tint;
    std::string mood;
    std::vector<std::string> said;
};

// Reports through the puppet on the same object as the animator. The id comes from content and
// tells apart the states that carry this behaviour.
struct Prompter : StateBehaviour {
    static void Describe(TypeBuilder<Prompter>& type) { type.Field("id", &Prompter::id); }

    void OnStateEnter(Animator& animator, int) override { animator.GetComponent<Puppet>()->Say("enter " + id); }
    void OnStateExit(Animator& animator, int) override { animator.GetComponent<Puppet>()->Say("exit " + id); }

    std::string id;
};

REGISTER_TYPES(Puppet, Prompter);

class AnimationTest : public EngineTest {
protected:
    // Builds the puppet from three files that rest on each other: walker holds the states for
    // moving and attacking, mortal extends it with a final state, and puppet uses mortal. In the
    // condition for Walk, "and" binds tighter than "or", so Gear == 2 is enough even while Rooted
    // is set. Dead has two events at the same time to show that nothing follows the one that
    // switches the object off.
    AnimationTest()
    {
        ContentFiles& files = GetSystem<Assets>().Files();
        files.Add("walker.json", R"({"type": "AnimatorController", "fade": 0,
            "states": {
                "Idle": {"to": {"Walk": "Move Speed > 0.5 && !Rooted || Gear == 2"}, "behaviours": {"Prompter": {"id": "idle"}}},
                "Walk": {"fade": 1, "to": {"Idle": {"when": "Move Speed < 0.5", "after": 1}},
                    "clip": {"loop": true, "relative": true, "length": 2, "tracks": {"Arm:position.y": [[0, 4]]}},
                    "mix": {"Lean": {"relative": true, "tracks": {"Arm:position.x": [[0, 10]]}}}},
                "Swing": {"next": "Idle", "behaviours": {"Prompter": {"id": "swing"}}, "clip": {
                    "tracks": {"Hitbox:active": [[0, false], [0.5, true]]}, "events": [[0, "Start"], [1, "End"]]}}},
            "any": {"Swing": "Attack"}})");
        files.Add("mortal.json", R"({"extends": "walker", "any": {"Dead": "Death"}, "states": {"Dead": {"final": true,
            "clip": {"tracks": {"Arm:scale": [[0, 2], [1, 0]]}, "events": [[2, "Vanish"], [2, "Too late"]]}}}})");
        files.Add("puppet.json", R"({"components": {"Puppet": {}, "Animator": "mortal"}, "children": {
            "Body": {"children": {"Arm": {"position": [1, 2, 3], "rotation": [-20, 0, 0], "scale": 2}}},
            "Hitbox": {"active": false}}})");

        _root = GetSystem<Assets>().Load<Template>("puppet")->Instantiate();
        _puppet = _root->GetComponent<Puppet>();
        _animator = _root->GetComponent<Animator>();
        _arm = _root->GetTransform()->Find("Body/Arm");
    }

    static std::shared_ptr<AnimationClip> Clip(std::string_view text)
    {
        return ParseContent<std::shared_ptr<AnimationClip>>(text);
    }

    Ref<GameObject> _root;
    Ref<Puppet> _puppet;
    Ref<Animator> _animator;
    Ref<Transform> _arm;
};

TEST_F(AnimationTest, TracksPoseTheParts)
{
    const struct {
        std::string_view clip;
        float time;
        Vector3 position{1, 2, 3};
        Vector3 angles{-20, 0, 0};
        Vector3 scale{2};
    } cases[] = {
        {R"({"tracks": {"Body/Arm:position": [[0, 0, 0, 0], [2, 4, 8, 0], "linear"]}})", 0.5f, {1, 2, 0}},
        {R"({"tracks": {"Arm:position.y": [[0, 0], [1, 32]]}})", 0.25f, {1, 5, 3}},
        {R"({"tracks": {"Arm:position.y": [[0, 0], [1, 8], [2, 16]]}})", 0.5f, {1, 3, 3}},
        {R"({"tracks": {"Arm:position.y": [[0, 0], [1, 8], [2, 8]]}})", 1.3f, {1, 8, 3}},
        {R"({"tracks": {"Arm:position.z": [[1, 5], [2, 9], "step"], "Tail:scale": [[0, 0]]}})", 1.9f, {1, 2, 5}},
        {R"({"tracks": {"Arm:rotation.y": [[0, 0], [1, 720], "linear"]}})", 0.375f, {1, 2, 3}, {-20, 270, 0}},
        {R"({"relative": true, "tracks": {"Arm:position": [[0, 1]], "Arm:rotation.x": [[0, 50]], "Arm:scale.y": [[0, 1.5]]}})",
         9,
         {2, 3, 4},
         {30, 0, 0},
         {2, 3, 2}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.clip);
        // Each sample starts from the rest pose. Otherwise the z of 0 left by the first case would
        // show in the second, which expects 3.
        _animator->Sample(*Clip(expected.clip), expected.time);
        EXPECT_LT(Distance(_arm->LocalPosition(), expected.position), kTolerance);
        EXPECT_TRUE(Approximately(_arm->LocalRotation(), Euler(expected.angles)));
        EXPECT_LT(Distance(_arm->LocalScale(), expected.scale), kTolerance);
    }

    // Colours blend in all four channels, alpha included, whether written as hex or as numbers.
    // Text cannot blend, so the last key passed, the one at 0.4, holds at 0.5.
    Clip(
        R"({"tracks": {"Puppet.tint": [[0, "#ff0000"], [1, 0, 0, 1, 0]], "Puppet.mood": [[0, "calm"], [0.4, "cross"], [1, "gone"]]}})")
        ->Sample(*_root, 0.5f);
    EXPECT_EQ(_puppet->tint, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(_puppet->mood, "cross");
}

TEST_F(AnimationTest, ATrackFindsTheSameKeysWhereverItsSearchStarts)
{
    const auto clip = Clip(R"({"tracks": {"Arm:position.y": [[0, 0], [0.5, 8], [1, 2], [1.5, 6], [2, 16]]}})");
    const AnimationTrack& track = clip->Tracks().front();
    std::size_t kept = 0;
    // On a frame at a time, to a key, past the end, then back and before the start.
    for (const float time : {0.0f, 0.1f, 0.5f, 0.6f, 1.2f, 1.9f, 2.0f, 3.0f, 0.2f, -1.0f, 1.5f}) {
        SCOPED_TRACE(time);
        std::size_t searched = std::numeric_limits<std::size_t>::max(); // never right, so the whole search runs
        const Vector4 expected = track.Evaluate(time, searched);
        // Evaluate takes the index as a hint and writes back the one it found. The hints tried are
        // the index left by the previous time, as in playback, the very start, and 5, which lies
        // past the last key.
        for (const std::size_t start : {kept, std::size_t{0}, std::size_t{5}}) {
            std::size_t next = start;
            const Vector4 value = track.Evaluate(time, next);
            // Compares the bytes, which is stricter than comparing floats, so a hint cannot change
            // even the last bit of a value.
            EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value.y << " " << expected.y;
            EXPECT_EQ(next, searched);
        }
        kept = searched;
    }
}

TEST_F(AnimationTest, MistakesInContentAreNamed)
{
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"clip": {"tracks": {"Arm:postion": [[0, 1]]}}})", "position, rotation"},
        {R"({"clip": {"tracks": {"Pupet.tint": [[0, 1]]}}})", "Pupet"},
        {R"({"clip": {"tracks": {"scale.w": [[0, 1]]}}})", "no axis"},
        {R"({"clip": {"tracks": {"scale": [[0, 1, 2]]}}})", "each axis"},
        {R"({"clip": {"tracks": {"scale": [[1, 1], [1, 2]]}}})", "order of time"},
        {R"({"clip": {"calls": [[0, "Puppet.Sing"]]}})", "Sing"},
        {R"({"to": {"Idle": "Speed >= 1"}})", "a number"},
        {R"({"next": "Nowhere"})", "Nowhere"},
    };
    for (const auto& [state, message] : cases) {
        // Wraps each fragment as the only state of a controller, so the error has to come from
        // that fragment. The message must name the wrong word or say what was expected instead.
        const std::string text = fmt::format(R"({{"states": {{"Idle": {}}}}})", state);
        EXPECT_THAT([&] { ParseContent<std::shared_ptr<AnimatorController>>(text); },
                    ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(AnimationTest, ATriggerPlaysItsStateOnceWithEventsInOrder)
{
    const Ref<GameObject> hitbox = _root->GetTransform()->Find("Hitbox")->GetGameObject();
    _animator->SetTrigger("Attack");
    _animator->Advance(0.6f);
    // The animator enters its first state before it looks at the trigger, so idle is entered and
    // left within one advance. Swing has then run past its key at 0.5, which switches the hitbox
    // on.
    EXPECT_THAT(_puppet->Take(), ElementsAre("enter idle", "exit idle", "enter swing", "Start"));
    EXPECT_TRUE(hitbox->IsActiveSelf());

    _animator->SetTrigger("Attack");
    _animator->SetSpeed(4);
    RunSeconds(0.3f);
    // A trigger for any state also restarts the state that is playing. At speed 4, 0.3 seconds
    // cover 1.2 of a clip that ends at 1, so End is sent and Idle follows. The hitbox returns to
    // its resting state, as Idle does not key it.
    EXPECT_THAT(_puppet->Take(), ElementsAre("exit swing", "enter swing", "Start", "End", "exit swing", "enter idle"));
    EXPECT_FALSE(hitbox->IsActiveSelf());

    const auto twin = GetSystem<Assets>().Load<Template>("puppet")->Instantiate()->GetComponent<Animator>();
    EXPECT_EQ(twin->GetBehaviours<Prompter>().at(1)->id, "swing");
    // Each animator has behaviours of its own, even when both were made from the same files.
    EXPECT_NE(twin->GetBehaviours<Prompter>(), _animator->GetBehaviours<Prompter>());
}

TEST_F(AnimationTest, ParametersSteerFadesAndMixes)
{
    _animator->SetBool("Rooted", true);
    // With the two extra arguments the value only moves part of the way to 1. The plain call below
    // sets it at once.
    _animator->SetFloat("Move Speed", 1, 0.1f, 0.02f);
    EXPECT_THAT(_animator->GetFloat("Move Speed"), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(0.5f)));
    _animator->SetFloat("Move Speed", 1);
    _animator->Advance(0.1f);
    EXPECT_EQ(_animator->StateName(), "Idle");

    _animator->SetInteger("Gear", 2);
    _animator->Advance(0.5f);
    EXPECT_TRUE(_animator->IsInTransition());
    // Walk raises the arm by 4 and takes 1 second to fade in, so after half of that the height is
    // 2 + 4 * 0.5 = 4.
    EXPECT_NEAR(_arm->LocalPosition().y, 4, kTolerance);

    _animator->SetFloat("Lean", -0.5f);
    _animator->SetFloat("Move Speed", 0);
    // Gear has to be cleared as well, or Idle would lead straight back to Walk.
    _animator->SetInteger("Gear", 0);
    _animator->Advance(1.5f);
    EXPECT_FALSE(_animator->IsInTransition());
    // The mix is scaled by its parameter: 1 + 10 * -0.5 = -4. The clip, now at full strength,
    // gives 2 + 4 = 6.
    EXPECT_EQ(_arm->LocalPosition(), Vector3(-4, 6, 3));

    // The change to Idle is taken on this advance, although no time passes, and the rest pose is
    // written back. After that the animator leaves the arm alone, so a position set by the game
    // stays.
    _animator->Advance(0);
    EXPECT_EQ(_arm->LocalPosition(), Vector3(1, 2, 3));
    _arm->SetLocalPosition(kZero);
    _animator->Advance(0);
    EXPECT_EQ(_arm->LocalPosition(), kZero) << "what no playing clip keys belongs to the game";
}

TEST_F(AnimationTest, APooledObjectStartsOverUnlessItKeepsItsState)
{
    // The start is a share of the clip, whose last event makes it 2 seconds long. It therefore
    // begins at 0.5, where the scale is halfway from 2 to 0.
    _animator->Play("Dead", 0.25f);
    _animator->SetTrigger("Attack");
    _animator->Advance(0);
    EXPECT_NEAR(_arm->LocalScale().x, 1, kTolerance);
    _animator->Advance(5);
    // Attack is ignored because Dead is final, and the second event at time 2 is dropped because
    // Vanish has already switched the object off.
    EXPECT_THAT(_puppet->Take(), ElementsAre("Vanish"));

    _root->SetActive(true);
    // The pose is back as soon as the object is active, before any frame runs. The state follows
    // with the next frame.
    EXPECT_EQ(_arm->LocalScale(), Vector3(2));
    RunFrames();
    EXPECT_EQ(_animator->StateName(), "Idle");

    _animator->SetKeepStateOnDisable(true);
    _animator->SetTrigger("Death");
    // Stops short of the Vanish event at 2 seconds, so the object is switched off by the test
    // alone.
    RunSeconds(1.5f);
    _root->SetActive(false);
    _root->SetActive(true);
    RunFrames();
    EXPECT_EQ(_animator->StateName(), "Dead");
    // Rebind restores the rest pose even on an animator that keeps its state.
    _animator->Rebind();
    EXPECT_EQ(_arm->LocalScale(), Vector3(2));
}

TEST_F(AnimationTest, AStateWithNoWayOutWakesForAnotherStateAParameterOrATrigger)
{
    // Frames run here and before each later change so that the animator settles in Idle with
    // nothing due. Play, a parameter and a trigger must then each set it going again. The 2.2
    // seconds outlast the 2 of the Walk clip.
    RunFrames(3);
    _animator->Play("Walk");
    RunSeconds(2.2f);
    EXPECT_EQ(_animator->StateName(), "Idle") << "a state entered with the parameters as they were";

    RunFrames(3);
    _animator->SetFloat("Move Speed", 1);
    RunFrames();
    EXPECT_EQ(_animator->StateName(), "Walk");

    _animator->SetFloat("Move Speed", 0);
    RunSeconds(2.2f);
    RunFrames(3);
    _animator->SetTrigger("Attack");
    RunFrames();
    EXPECT_EQ(_animator->StateName(), "Swing");
}

TEST_F(AnimationTest, TheClipPlayerPlaysLoopsAndSkips)
{
    GetSystem<Assets>().Files().Add("players.json", R"({"family": {
        "Once": {"components": {"Puppet": {}, "ClipPlayer": {"_isUnscaled": true, "_clip": {
            "tracks": {"position.x": [[0, 1], [0.5, 3]]}, "calls": [[0.25, "Puppet.Say", "half"]]}}}},
        "Loop": {"components": {"Puppet": {}, "ClipPlayer": {"_playOnEnable": true, "_clip": {
            "loop": true, "events": [[0.1, "b"], [0.05, "a"]]}}}}}})");
    const auto once = GetSystem<Assets>().Load<Template>("players#Once")->Instantiate();
    const auto loop = GetSystem<Assets>().Load<Template>("players#Loop")->Instantiate();
    const auto player = once->GetComponent<ClipPlayer>();

    _application.Tick(0.26f);
    // The loop is 0.1 long, from its last event, so one tick of 0.26 passes 0.05, 0.1, 0.15, 0.2
    // and 0.25. The events are sent by time, although the content lists b first.
    EXPECT_THAT(loop->GetComponent<Puppet>()->Take(), ElementsAre("a", "b", "a", "b", "a"));

    player->SkipToEnd();
    EXPECT_EQ(once->GetTransform()->Position().x, 3);
    // Stopping game time separates the two players. The unscaled one must finish its 0.5 seconds,
    // while the looping one must say nothing more.
    Time::SetScale(0);
    player->Play();
    // Play writes the first pose at once, without waiting for a frame.
    EXPECT_EQ(once->GetTransform()->Position().x, 1);
    RunSeconds(0.4f);
    EXPECT_TRUE(player->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(once->GetTransform()->Position().x, 3);
    // Heard once, from the playing; skipping to the end sets the final pose without making the
    // call.
    EXPECT_THAT(once->GetComponent<Puppet>()->Take(), ElementsAre("half"));
    EXPECT_THAT(loop->GetComponent<Puppet>()->Take(), IsEmpty());
}

TEST_F(AnimationTest, ConstraintsPullByTheirWeightAndLetGo)
{
    GetSystem<Assets>().Files().Add("recoil.json", R"({"position": [5, 0, 0], "children": {"Source": {}, "Bone": {
        "position": [0, 1, 0], "components": {"PositionConstraint": {"_source": "Source", "_weight": 0.5},
                                              "RotationConstraint": {"_source": "Source", "_weight": 0.5}}}}})");
    const auto rig = GetSystem<Assets>().Load<Template>("recoil")->Instantiate()->GetTransform();
    const Ref<Transform> bone = rig->Find("Bone");
    // Moved only after the rig is built, because the constraints follow how far the source has
    // gone from its rest pose.
    rig->Find("Source")->SetLocalPosition({2, 0, 0});
    rig->Find("Source")->SetLocalEulerAngles({60, 0, 0});

    // Several frames show that the pull does not add up. Each starts from the bone's rest pose:
    // half of 2 gives x = 1, y keeps its 1, and half of 60 degrees is 30.
    RunFrames(5);
    EXPECT_LT(Distance(bone->LocalPosition(), Vector3(1, 1, 0)), kTolerance);
    EXPECT_TRUE(Approximately(bone->LocalRotation(), Euler(30, 0, 0)));

    // Letting go works both ways, by a weight of zero and by disabling the component, and each
    // must return the bone to its rest pose.
    bone->GetComponent<PositionConstraint>()->SetWeight(0);
    bone->GetComponent<RotationConstraint>()->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(bone->LocalPosition(), kUp);
    EXPECT_TRUE(Approximately(bone->LocalRotation(), kIdentity));
}

} // namespace
} // namespace engine
