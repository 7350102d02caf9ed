/*
 * Runs units built from JSON content through simulated time and checks where they stand, which
 * effects they carry and which AI state is active. The fixture supplies a walker, its gun and a
 * target; a test steers the unit by writing its variable attributes, then lets frames pass so that
 * the handlers and the enemy controller can react. Most expected positions follow from the
 * walker's speed, the gun's range and the target's radius, so changing those figures in the
 * fixture shifts the results.
 */
#include "battle/units/Unit.h"
#include "combat/devices/Device.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/animation/Animator.h"
#include "motion/ai/CombatStates.h"
#include "motion/ai/UnitConditions.h"
#include "motion/enemies/EnemyController.h"
#include "motion/movement/PointMover.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

/// A bare walker with a gun in reach of its hand, and a target of radius 1 straight ahead.
class UnitBehaviourTest : public GameTest {
protected:
    UnitBehaviourTest()
    {
        // The tests count on these figures: speed 2, a turn of 30 degrees a second and a gun that
        // reaches 4.
        AddContent("test/walker.json", R"({
          "components": {
            "Unit": { "_attributes": {
              "CharacteristicsTag": { "MovementSpeedAttribute": 2, "RotationSpeedAttribute": 30 },
              "ParametersTag": { "RotationOffsetAttribute": {} },
              "VariablesTag": { "MovePositionAttribute": {}, "MoveDirectionAttribute": {}, "CombatTargetAttribute": {},
                                "DeviceAttribute": {} } } },
            "MovePointAttributeHandler": { "_attributable": "/", "_transform": "/" } },
          "children": { "Gun": { "position": [0, 0.5, 0], "components": { "MapDevice": { "_attributes": {
            "CharacteristicsTag": { "AttackDistanceAttribute": 4 }, "ParametersTag": { "SpawnPointAttribute": "." } } } } } } })");
    }

    Ref<Unit> AddWalker(std::string_view components = "")
    {
        return Build(fmt::format(R"({{ "extends": "test/walker", "components": {{ {} }} }})", components))
            ->GetComponent<Unit>();
    }

    /// The settings are those of its controller.
    Ref<Unit> AddGuard(std::string_view settings = "")
    {
        // The settings are pasted straight after the last field, so text that is not empty must
        // begin with a comma.
        return AddWalker(fmt::format(
            R"("RangedEnemyController": {{ "_attributable": "/", "_transform": "/", "_obstaclesMask": "Ground" {} }})",
            settings));
    }

    template <class T>
    static Ref<T> Variable(Ref<Unit> unit)
    {
        return unit->GetAttribute<VariablesTag, T>();
    }

    template <class Effect>
    static bool Has(Ref<IAttributable> bag)
    {
        return bag->ContainAttribute<EffectsTag, Effect>();
    }

    static Ref<Device> Arm(Ref<Unit> unit)
    {
        const Ref<Device> gun = unit->GetComponentInChildren<Device>();
        Variable<DeviceAttribute>(unit)->SetValue(gun);
        return gun;
    }

    static std::string StateOf(Ref<Unit> unit)
    {
        const Ref<IState> state = unit->GetComponent<EnemyController>()->ActiveState();
        // An empty name means that the controller has no active state.
        return state ? state->GetType().Name() : "";
    }

    void GiveTarget(Ref<Unit> unit) { Variable<CombatTargetAttribute>(unit)->SetValue(target); }

    // Built before the constructor's body adds test/walker, so this content cannot extend it. Its
    // near edge is 8 from the origin.
    Ref<CombatTarget> target = Build(R"({ "position": [0, 0, 9], "components": {
      "CombatTarget": { "_transform": "/", "_center": "/", "_radius": 1 } } })")
                                   ->GetComponent<CombatTarget>();
};

TEST_F(UnitBehaviourTest, APointWalkerKeepsItsHeightUntilItArrivesAndStopsWhenDead)
{
    const Ref<Unit> unit = AddWalker();
    const Ref<Transform> body = unit->GetTransform();
    Variable<MovePositionAttribute>(unit)->SetValue({4, 1, 0});
    // One second at speed 2 covers half of the way to x = 4, while the body has turned only 30 of
    // the 90 degrees: walking does not wait for the turn.
    RunSeconds(1);
    EXPECT_NEAR(body->Position().x, 2, 0.05f);
    EXPECT_EQ(body->Position().y, 0);
    EXPECT_NEAR(body->EulerAngles().y, 30, 1);
    EXPECT_TRUE(Has<MoveEffectAttribute>(unit));

    // 2.1 seconds in all allow for 4.2 units, enough to arrive. Only then is the target's height
    // taken over, and the position is exact.
    RunSeconds(1.1f);
    EXPECT_EQ(body->Position(), Vector3(4, 1, 0));
    EXPECT_FALSE(Has<MoveEffectAttribute>(unit));

    unit->AddAttribute<EffectsTag, DeathAttribute>();
    Variable<MovePositionAttribute>(unit)->SetValue(kZero);
    RunFrames(5);
    EXPECT_EQ(body->Position(), Vector3(4, 1, 0));
}

TEST_F(UnitBehaviourTest, AWalkerStopsWhenDeadThoughAnEarlierListenerOfItsBagFailed)
{
    const Ref<Unit> unit = AddWalker();
    unit->OnAttributeAdded.Subscribe(unit, [](Tag tag, const IAttribute& attribute) {
        if (IsAttribute<EffectsTag, DeathAttribute>(tag, attribute))
            throw Error("a listener of the death fails");
    });
    // Enabled again, the walker hears of the bag after that listener.
    const Ref<MovePointAttributeHandler> walker = unit->GetComponent<MovePointAttributeHandler>();
    walker->SetEnabled(false);
    walker->SetEnabled(true);
    Variable<MovePositionAttribute>(unit)->SetValue({4, 0, 0});
    RunSeconds(0.5f);
    // The error reaches the caller, yet the walker must still learn of the death. The inner
    // parentheses keep the comma of the template arguments from splitting the macro's argument.
    EXPECT_ANY_THROW((unit->AddAttribute<EffectsTag, DeathAttribute>()));
    ASSERT_TRUE(unit->IsDead());
    const Vector3 fell = unit->GetTransform()->Position();
    // Proves that the unit was under way, since one that had never moved would pass the last check
    // as well.
    ASSERT_GT(fell.x, 0.5f);
    RunFrames(5);
    EXPECT_EQ(unit->GetTransform()->Position(), fell);
}

TEST_F(UnitBehaviourTest, TheTurningWalkerTakesACornerInACurve)
{
    const Ref<Unit> unit = AddWalker(R"("MovePointAttributeHandler": null, "NavigationAgent": {},
      "Animator": "animations/characters/player", "AnimationsController": ".",
      "MoveDirectionAttributeHandler": { "_attributable": "/", "_navigationAgent": "/", "_animationsController": "/",
                                         "_smoothingCurve": [[0, 0], [1, 1]], "_moveVelocityKey": "Pace" })");
    // Half a direction at speed 2 gives about 1 unit in a second. The unit starts out facing along
    // z, so the drift in z shows the curve, and Pace receives the direction's length.
    Variable<MoveDirectionAttribute>(unit)->SetValue(kRight * 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(unit->GetTransform()->Position().x, 1, 0.03f);
    EXPECT_GT(unit->GetTransform()->Position().z, 0.01f);
    EXPECT_EQ(unit->GetComponent<Animator>()->GetFloat("Pace"), 0.5f);
}

TEST_F(UnitBehaviourTest, TargetConditionsCountTheRadiusAndALinearAngle)
{
    const Ref<Unit> unit = AddWalker();
    const Ref<Transform> body = unit->GetTransform();
    // Made before there is a target and used again after, so the target has to be looked up at
    // each Check.
    const FacingTargetCondition facing(unit, body, 10);
    EXPECT_FALSE(facing.Check());

    GiveTarget(unit);
    // The centres are 9 apart and the radius takes off 1, so 8 is just enough and 7.9 is not.
    EXPECT_TRUE(DistanceToTargetCondition(unit, body, 8).Check());
    EXPECT_FALSE(DistanceToTargetCondition(unit, body, 7.9f).Check());
    body->SetEulerAngles({0, 20, 0});
    // The limit of 10 is not a plain cutoff in degrees: 20 degrees off still passes and 30 does
    // not.
    EXPECT_TRUE(facing.Check());
    body->SetEulerAngles({0, 30, 0});
    EXPECT_FALSE(facing.Check());
}

TEST_F(UnitBehaviourTest, ARangedEnemyChasesThenShootsOneMagazine)
{
    // A shoot point that holds no point is the gun's.
    const Ref<Unit> unit = AddGuard(R"(, "_shootPointAttribute": {})");
    GiveTarget(unit);
    // A target alone starts nothing; the controller has no state until the unit is armed as well.
    RunFrames(3);
    EXPECT_EQ(StateOf(unit), "");

    const Ref<Device> gun = Arm(unit);
    RunFrames(3);
    EXPECT_EQ(StateOf(unit), "ChasingState");
    RunUntil([&] { return StateOf(unit) == "ShootingState"; });
    // Shooting begins where the target's edge comes into the gun's range: 9 - 1 - 4 = 4.
    EXPECT_NEAR(unit->GetTransform()->Position().z, 4, 0.1f);

    // The first shot is held back for a time between 0.4 and 0.6 seconds after the state is
    // entered.
    RunSeconds(0.4f);
    EXPECT_FALSE(Has<UseEffectAttribute>(unit));
    RunSeconds(0.2f);
    EXPECT_TRUE(Has<UseEffectAttribute>(unit));

    gun->AddAttribute<EffectsTag, ReloadRequiredAttribute>();
    // No frame runs in between, so the unit must react to the gun's attribute at once. Adding and
    // then removing the reload effect plays a whole reload, after which the state gives way to
    // idling.
    EXPECT_TRUE(Has<RefreshEffectAttribute>(unit));
    gun->AddAttribute<EffectsTag, ReloadEffectAttribute>();
    gun->RemoveAttribute<EffectsTag, ReloadEffectAttribute>();
    RunFrames();
    EXPECT_EQ(StateOf(unit), "IdleState");
}

TEST_F(UnitBehaviourTest, ARangedEnemyHoldsItsFireBehindAWall)
{
    Build(R"({ "layer": "Ground", "position": [0, 0, 3], "components": { "BoxCollider": { "_size": [4, 4, 0.2] } } })");
    // The edge is 3.9 away, within range from the start, so only the wall can hold the fire. The
    // unit still walks on until the centres are 4 apart, at z = 0.9.
    target->GetTransform()->SetPosition({0, 0, 4.9f});
    const Ref<Unit> unit = AddGuard();
    Arm(unit);
    GiveTarget(unit);
    RunSeconds(2);
    EXPECT_FALSE(Has<UseEffectAttribute>(unit));
    EXPECT_NEAR(unit->GetTransform()->Position().z, 0.9f, 0.1f);
}

TEST_F(UnitBehaviourTest, ARangedEnemyDisabledBeforeItIsArmedBuildsNothing)
{
    const Ref<Unit> unit = AddGuard();
    // The gun comes while the object is inactive, and that change must not make the controller
    // build its states.
    unit->GetGameObject()->SetActive(false);
    Arm(unit);
    RunFrames(3);
    EXPECT_EQ(StateOf(unit), "");
}

TEST_F(UnitBehaviourTest, GuardsPatrolUntilOneOfTheirGroupFindsATarget)
{
    Build(R"({
      "components": { "EnemiesGroup": { "_units": ["Lookout", "Guard"] } },
      "children": {
        "West": { "position": [-2, 0, 0] }, "East": { "position": [2, 0, 0] },
        "Lookout": { "extends": "test/walker" },
        "Guard": { "extends": "test/walker", "components": { "RangedEnemyController": {
          "_attributable": ".", "_transform": ".", "_patrolPoints": ["/West", "/East"] } } } } })");
    const Ref<Unit> guard = Find<Unit>("Guard");
    Arm(guard);
    // Each leg ends with 2.5 seconds of dwelling.
    for (const auto [seconds, x] : {std::pair(3.0f, -2.0f), {4.2f, 2}, {4.2f, -2}}) {
        // Each check falls within a dwell. The first leg takes 1 second, so the guard waits at
        // West from 1 to 3.5; the next takes 2, so it waits at East from 5.5 to 8, and 3 + 4.2 =
        // 7.2 lies in between.
        RunSeconds(seconds);
        EXPECT_NEAR(guard->GetTransform()->Position().x, x, 0.01f);
    }
    // The guard's own target stays unset; it learns of this one through the group.
    GiveTarget(Find<Unit>("Lookout"));
    RunFrames();
    EXPECT_EQ(StateOf(guard), "ChasingState");
}

TEST_F(UnitBehaviourTest, CombatStatesLetGoOfTheDeviceThatTheyBeganWith)
{
    const Ref<Unit> unit = AddWalker();
    GiveTarget(unit);
    const std::shared_ptr<IState> states[] = {Make<AttackState>(unit),
                                              Make<ShootingState>(unit, unit->GetTransform(), 0.0f)};
    StateMachine machine;
    for (const auto& state : states) {
        // Arms the unit anew for each state, as the round before cleared the variable.
        const Ref<Device> gun = Arm(unit);
        machine.ChangeState(state);
        EXPECT_TRUE(gun->OnAttributeRemoved.HasSubscribers());
        // Cleared before the state is left, so a state that looked up its device again on exit
        // would find none and leave its subscriptions on the gun.
        Variable<DeviceAttribute>(unit)->SetValue(nullptr);
        machine.Reset();
        EXPECT_FALSE(gun->OnAttributeAdded.HasSubscribers() || gun->OnAttributeRemoved.HasSubscribers());
    }
}

} // namespace
} // namespace game
