/*
 * Checks how the animator and the gameplay attributes of one actor, built from JSON, drive each
 * other. The tests set triggers or attributes, let game time run and then look at the relayed
 * state events or the attributes that are left. The waits are chosen against the clip, event and
 * fade times in that JSON, so a change there can turn an expectation around.
 */
#include "combat/devices/Device.h"
#include "engine/animation/Animator.h"
#include "motion/animation/AnimationsController.h"
#include "motion/animation/AnimationsHandlers.h"
#include "motion/animation/AnimatorTools.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class AnimationBridgeTest : public GameTest {
protected:
    // In "any" the key is the state to enter and the value is the trigger that leads there, so
    // "Rest" goes to Idle. "End" stands both in the events of the Swing clip and in
    // _attackEndParam, and the two must match.
    Ref<GameObject> actor = Build(R"({
      "components": {
        "Unit": { "_attributes": { "VariablesTag": { "DeviceAttribute": "Sword" } } },
        "Animator": { "_controller": { "type": "AnimatorController", "fade": 0.1,
          "states": {
            "Idle": { "clip": { "length": 1, "loop": true } },
            "Wave": { "clip": { "length": 1, "loop": true }, "behaviours": { "AnimationBehaviour": "Hello" } },
            "Swing": { "clip": { "length": 0.5, "events": [[0.1, "Whoosh"], [0.3, "End"]] }, "next": "Idle" } },
          "any": { "Wave": "Wave", "Idle": "Rest", "Swing": "Attack" } } },
        "AnimatorEventsListener": {},
        "AnimationsController": ".",
        "AttackAnimationsHandler": { "_attributable": "/", "_animator": "/", "_animatorEventsListener": "/",
                                     "_hitboxes": ["Hitbox"], "_attackEndParam": "End" } },
      "children": { "Hitbox": {}, "Sword": { "components": { "MeleeWeaponDevice": {} } } } })");
};

TEST_F(AnimationBridgeTest, StateEventsAreRelayedOnceInEveryLifeAndOnlyForFadesThatEnd)
{
    const Ref<AnimationsController> controller = actor->GetComponent<AnimationsController>();
    std::vector<std::string> heard;
    const auto listen = [&](Event<std::string>& event, std::string what) {
        event.Subscribe(controller, [&heard, what](const std::string& id) { heard.push_back(what + id); });
    };
    listen(controller->OnAnimationStartEnter, "start ");
    listen(controller->OnAnimationFinishEnter, "in ");
    listen(controller->OnAnimationStartExit, "leave ");
    listen(controller->OnAnimationFinishExit, "out ");
    // The listeners are added before the actor is switched off and on, so a relay that hooked
    // itself up again would show as doubled entries below.
    actor->SetActive(false);
    actor->SetActive(true);
    RunFrames();

    const auto wave = [&](float seconds) {
        heard.clear();
        controller->SetTrigger("Wave");
        RunSeconds(seconds);
        controller->SetTrigger("Rest");
        RunSeconds(0.3f);
        return heard;
    };
    EXPECT_THAT(wave(0.3f), ElementsAre("start Hello", "in Hello", "leave Hello", "out Hello"));
    // 0.04 s is shorter than the fade of 0.1 s, so the entry never finishes and "in Hello" is
    // missing.
    EXPECT_THAT(wave(0.04f), ElementsAre("start Hello", "leave Hello", "out Hello"));
}

TEST_F(AnimationBridgeTest, TheEndOfTheSwingEndsTheAttackOfUnitAndDevice)
{
    EXPECT_TRUE(FindAll("Hitbox").empty());
    const std::vector<Ref<IAttributable>> bags = actor->GetComponentsInChildren<IAttributable>();
    const auto attacking = [&] {
        return std::ranges::count_if(
            bags, [](Ref<IAttributable> bag) { return bag->ContainAttribute<EffectsTag, AttackEffectAttribute>(); });
    };
    for (const Ref<IAttributable> bag : bags)
        bag->AddAttribute<EffectsTag, AttackEffectAttribute>();
    // "End" comes 0.3 s into the swing: after 0.2 s both bags still hold the effect, after 0.4 s
    // neither does.
    RunSeconds(0.2f);
    EXPECT_EQ(attacking(), 2);
    RunSeconds(0.2f);
    EXPECT_EQ(attacking(), 0);
}

TEST_F(AnimationBridgeTest, ToolsGiveBlendValuesAndSlideParameters)
{
    // The values above 2 fit 0.5 + 0.5 * speed / 4, so 2.1 gives 0.5 + 0.2625 and the blend jumps
    // just past the first threshold.
    for (const auto [speed, blend] : {std::pair(0.0f, 0.0f), {1, 0.25f}, {2, 0.5f}, {2.1f, 0.7625f}, {4, 1}, {5, 1}})
        EXPECT_FLOAT_EQ(AnimatorTools::GetAnimatorMovementParam(2, 4, speed), blend);

    Transform& body = *actor->GetTransform();
    body.SetForward(kRight);
    // The result is relative to the body, without height and of length 1: world right is straight
    // ahead for a body that faces right.
    EXPECT_EQ(AnimatorTools::GetAnimatorMovementDirection(body, {3, 7, 0}), kForward);
    body.SetForward(kLeft);
    EXPECT_EQ(AnimatorTools::GetAnimatorMovementDirection(body, kForward), kRight);

    const Ref<Animator> animator = actor->GetComponent<Animator>();
    const Async<> slide = AnimatorTools::SettingFloat(animator, "Mood", 2, 0.5f);
    RunSeconds(0.5f);
    // Halfway the value depends on frame steps, hence the tolerance, but a finished slide must end
    // on exactly 2.
    EXPECT_NEAR(animator->GetFloat("Mood"), 1, 0.05f);
    Await(slide);
    EXPECT_EQ(animator->GetFloat("Mood"), 2);
}

} // namespace
} // namespace game
