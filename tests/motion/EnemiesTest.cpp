/*
 * Runs enemies, the character and their helpers on a real battle field and checks what they do
 * over several lives. A test loads a field first, then spawns units by hand or lets a wave do it,
 * then advances time and reads positions, attributes and animator states. Units come from a pool,
 * so many tests release or kill one, spawn the same id again and assert that the same object came
 * back before they look for leftovers. Distances are along z: enemies start near 6 and walk
 * towards lower values.
 */
#include "attributes/operations/OperationInfo.h"
#include "battle/board/Cell.h"
#include "battle/events/GameEvents.h"
#include "battle/field/InputAxisController.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/units/UnitAttributes.h"
#include "battle/waves/EnemiesSpawnController.h"
#include "battle/waves/MovementPath.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "combat/targets/SimpleTargetController.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "frame/factories/FactoriesManager.h"
#include "interface/pointer/InputAxisAttribute.h"
#include "motion/enemies/UnitRotationOffsetController.h"
#include "support/game/BattleTest.h"
#include "support/game/Strike.h"

namespace game {
namespace {

Vector3 PositionOf(Ref<Unit> unit)
{
    return unit->GetTransform()->Position();
}

// Being switched off is taken as the sign of being back in the pool, so a unit disabled for
// another reason would count as pooled too.
bool IsPooled(Ref<Unit> unit)
{
    return !unit->IsActiveAndEnabled();
}

// One of the two effects is enough to count as hidden, so a negative expectation proves that both
// are gone.
bool IsHidden(Ref<Unit> shark)
{
    return shark->ContainAttribute<EffectsTag, ImmortalEffectAttribute>() ||
           shark->ContainAttribute<EffectsTag, UntargetableEffectAttribute>();
}

// Inactive children are included because some tests read the animator of a unit that has already
// gone back to its pool.
Ref<Animator> AnimatorOf(Ref<Unit> unit)
{
    return unit->GetComponentInChildren<Animator>(Inactive::Include);
}

class EnemiesTest : public BattleTest {
protected:
    /// The character holds its fire.
    void LoadQuietField(int level = 1)
    {
        LoadEmptyField(level);
        // This has to follow the loading, since the character is looked up on the field. Without
        // it the character's shots could change the health and the deaths that the tests measure.
        Player()->GetComponent<SimpleTargetController>()->SetScan(false);
    }

    /// Makes path 0 run down the middle through these values of z, and the shark path likewise.
    void LoadShortPath(std::vector<float> path, std::vector<float> sharkPath)
    {
        // Builds the middle of a JSON object: the list of names, the braces that close the
        // component and "components", and then the children with those names. For {6, 4} it gives
        // ["P0","P1"] } }, "children": { "P0": ..., "P1": ... }. The caller supplies the opening
        // part and the last brace. An empty list gives an empty array and no children, which is
        // valid as well.
        const auto points = [](const std::vector<float>& places) {
            std::vector<std::string> names, children;
            for (const float z : places) {
                // The size is read before the new name goes in, so numbering starts at P0. The
                // quotes are part of the name, which lets it serve both as array entry and as key.
                names.push_back(fmt::format(R"("P{}")", names.size()));
                children.push_back(fmt::format(R"({}: {{ "position": [0, 0, {}] }})", names.back(), z));
            }
            return fmt::format(R"([{}] }} }}, "children": {{ {} }})", fmt::join(names, ","), fmt::join(children, ","));
        };
        LoadQuietField();
        Build(R"({ "components": { "SharkPathControllerProvider": { "_id": "Shark Path Controller", "_object": "." },
                                   "SharkPathController": { "_points": )" +
              points(sharkPath) + "}");
        _path = Build(R"({ "components": { "MovementPath": { "_pathPoints": )" + points(path) + "}")
                    ->GetComponent<MovementPath>();
    }

    // Needs LoadShortPath first, which sets _path. The goal is set to the very place where the
    // enemy stands, so it starts from the first point and not from a goal that the spawn gave it.
    Ref<Unit> SpawnOnShortPath(const std::string& id)
    {
        const Ref<Unit> enemy = SpawnEnemy(id);
        enemy->GetTransform()->SetPosition({0, 0, 6});
        enemy->GetAttribute<VariablesTag, MovementPathAttribute>()->SetValue(_path);
        enemy->GetAttribute<VariablesTag, MovePositionAttribute>()->SetValue({0, 0, 6});
        return enemy;
    }

    // Returns the controller's own list by reference, so it grows while the wave is still
    // spawning. Copy it, or the units in it, to hold on to a fixed set.
    const std::vector<Ref<Unit>>& Wave() const { return Find<EnemiesSpawnController>()->SpawnedUnits(); }

private:
    Ref<MovementPath> _path;
};

// Takes the id of the enemy as its parameter, so one test body covers each id in the list below.
class EachEnemyTest : public EnemiesTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachEnemyTest, WalksStrikesDiesAndComesBackAsNew)
{
    LoadShortPath({6, 4, 2}, {4.5f});
    const Ref<HealthAttribute> playerHealth = Player()->GetAttribute<CharacteristicsTag, HealthAttribute>();
    // Enough health to outlive the strike, so that the loss can be measured afterwards.
    playerHealth->SetValue(1000);

    const Ref<Unit> enemy = SpawnOnShortPath(GetParam());
    const float health = StatOf<HealthAttribute>(enemy);
    const float speed = StatOf<MovementSpeedAttribute>(enemy);
    // Starts another life and compares it with the stats noted in the first. The ASSERT leaves
    // just this lambda, not the test, so after a failure there the rest of the test still runs.
    const auto expectAsNew = [&] {
        ASSERT_EQ(SpawnOnShortPath(GetParam()), enemy);
        // z below 3.5 is past the shark's point at 4.5 and past the path point at 4, so diving and
        // placing are over and plain walking is what gets compared.
        RunUntil([&] { return PositionOf(enemy).z < 3.5f && AnimatorOf(enemy)->StateName() == "Walk"; });
        EXPECT_EQ(StatOf<HealthAttribute>(enemy), health);
        EXPECT_EQ(StatOf<MovementSpeedAttribute>(enemy), speed);
        EXPECT_TRUE(enemy->GetComponent<Collider>()->IsEnabled());
        EXPECT_TRUE(Approximately(enemy->GetTransform()->Find("Lean/Figure")->WorldScale(), kOne));
        EXPECT_FALSE(IsHidden(enemy));
    };

    RunUntil([&] { return enemy->IsDead(); }, "the strike");
    // The enemy dies by its own strike, at the last path point, which is at z = 2.
    EXPECT_NEAR(PositionOf(enemy).z, 2, 0.06f);
    RunFrames(2);
    EXPECT_EQ(AnimatorOf(enemy)->StateName(), "Strike");
    RunUntil([&] { return IsPooled(enemy); });
    // The damage is still readable on the pooled enemy. The exact comparison shows that the strike
    // landed once and not twice.
    const float struckHealth = 1000 - StatOf<DamageAttribute>(enemy);
    EXPECT_EQ(playerHealth->Value(), struckHealth);

    expectAsNew();
    // A light hit comes first, so that the death is also tested on an enemy that was already hurt.
    // The second hit is worth the full health and kills whatever the first one left.
    Strike(enemy->GetGameObject(), 1);
    RunFrames(2);
    Strike(enemy->GetGameObject(), health);
    const Vector3 grave = PositionOf(enemy);
    RunFrames(2);
    EXPECT_EQ(AnimatorOf(enemy)->StateName(), "Dead");
    RunSeconds(0.25f);
    // Compared exactly: a dead enemy must not move by even one step while its death plays.
    EXPECT_EQ(PositionOf(enemy), grave);
    RunUntil([&] { return IsPooled(enemy); });

    expectAsNew();
    // The player has lost nothing since the first life, so an enemy killed on its way does not
    // strike.
    EXPECT_EQ(playerHealth->Value(), struckHealth);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachEnemyTest,
                         testing::Values("Slime", "Runner", "Brute", "Bomber", "Shark", "Mimic", "Mini Boss", "Boss"));

// With no points at all the boss can neither walk nor leap. It must still find its way back to the
// pool, and both the path and the leap must have reported the problem.
TEST_F(EnemiesTest, AnEmptyPathIsReportedAndSkipped)
{
    LoadShortPath({}, {});
    const Ref<Unit> boss = SpawnOnShortPath("Boss");
    boss->AddAttribute<EffectsTag, BossEffectAttribute>();
    RunUntil([&] { return IsPooled(boss); });
    EXPECT_TRUE(Logs().TakeError("has no points"));
    EXPECT_TRUE(Logs().TakeError("no path point to jump from"));
}

TEST_F(EnemiesTest, ABossLeapsInAndAnInterruptedLeapLeavesNothingBehind)
{
    LoadShortPath({6, 1, -3}, {});
    // Stops either while the boss is still being placed or near the top of its leap, above a
    // height of 1.9, so that a release can hit both phases.
    const auto spawnBoss = [this](bool isAirborne) {
        const Ref<Unit> boss = SpawnOnShortPath("Boss");
        boss->AddAttribute<EffectsTag, BossEffectAttribute>();
        if (isAirborne)
            RunUntil([&] { return PositionOf(boss).y > 1.9f; }, "the top of the leap");
        else
            RunFrames(2); // it is still being placed on its path
        return boss;
    };
    Ref<Unit> boss;
    for (const bool isAirborne : {false, true}) {
        SCOPED_TRACE(isAirborne ? "in mid-leap" : "before the leap");
        const Ref<Unit> spawned = spawnBoss(isAirborne);
        // In the first round there is no earlier boss to compare with. In the second the pool must
        // return the same one, otherwise leftovers of the first round would go unseen.
        ASSERT_TRUE(!boss || spawned == boss);
        boss = spawned;
        boss->Release();
        const Vector3 parked = PositionOf(boss);
        // Long enough for a leap that was still running to move the pooled body or to set an
        // animator flag, which the next two checks would catch.
        RunSeconds(1.5f);
        EXPECT_EQ(PositionOf(boss), parked);
        EXPECT_FALSE(AnimatorOf(boss)->GetBool("Finish Jump") || AnimatorOf(boss)->GetBool("Walk"));
    }

    // A third life after two broken ones must leap as usual, from 6 to the second point at z = 1.
    ASSERT_EQ(spawnBoss(true), boss);
    RunUntil([&] { return Find<ParticleSystem>("Landing")->IsPlaying(); });
    EXPECT_LT(Distance(PositionOf(boss), {0, 0, 1}), 0.05f);
    EXPECT_EQ(AnimatorOf(boss)->StateName(), "Land");
    RunSeconds(1);
    // The walk goes on from the landing without a pause: after one second the boss is its speed
    // times one second further down from z = 1.
    EXPECT_NEAR(PositionOf(boss).z, 1 - StatOf<MovementSpeedAttribute>(boss), 0.05f);
}

// A shark starts out hidden, and each point it passes switches that: it surfaces at the first,
// dives at the second and surfaces at the third. With points 4 and 2 it is visible between them
// and hidden from 2 on, so an odd number of points leaves it visible at the end.
TEST_F(EnemiesTest, ASharkIsOutOfReachOnlyBetweenItsPoints)
{
    struct Case {
        std::vector<float> points;
        float timeScale;
        bool isHiddenAtZero;
    };
    const Case cases[] = {
        {{4}, 1, false},
        {{4, 2}, 1, true},             // it dives with no point left to mark
        {{4, 2, 1.8f}, 1, false},      // it surfaces before the dive is over
        {{4.37f, 3, 1.3f}, 19, false}, // its steps are longer than a point is wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::to_string(fmt::join(c.points, " ")));
        // Each case gets a fresh battle, so that neither the shark path nor the pooled shark of
        // the case before is reused.
        Restart();
        LoadShortPath({6, -9}, c.points);
        const Ref<Unit> shark = SpawnOnShortPath("Shark");
        RunUntil([&] { return IsHidden(shark); });
        // 1000 is a blow that kills other enemies in these tests, so surviving it shows that the
        // hidden shark takes no damage.
        Strike(shark->GetGameObject(), 1000);
        EXPECT_FALSE(shark->IsDead());

        // The speed-up comes after the dive has begun and the blow was dealt, so it bears on the
        // passing of the points alone.
        Time::SetScale(c.timeScale);
        RunUntil([&] { return PositionOf(shark).z < -0.5f; });
        EXPECT_EQ(IsHidden(shark), c.isHiddenAtZero);
    }
}

// After 0.2 s the shark is still before its point at 4. Whatever its dive has left to do must not
// mark the pooled body during the following second.
TEST_F(EnemiesTest, ASharkPooledInMidDiveIsNotMarkedAfterwards)
{
    LoadShortPath({6, -9}, {4});
    const Ref<Unit> shark = SpawnOnShortPath("Shark");
    RunSeconds(0.2f);
    shark->Release();
    RunSeconds(1);
    EXPECT_FALSE(IsHidden(shark));
}

TEST_F(EnemiesTest, AnEnemyStandsWhereItIsPutUntilItIsSentSomewhere)
{
    LoadQuietField();
    // The factory enables it, and then it is put elsewhere, as the spawner puts one in its queue.
    const auto putAt = [this](Vector3 position) {
        // Goes straight to the factory and gives the enemy no path and no goal, unlike
        // SpawnOnShortPath.
        const Ref<Unit> enemy =
            Await(Get<FactoriesManager>().GetFactory<UnitsFactory>()->SpawnUnit("Slime", {0, 0, 6}, kIdentity));
        enemy->GetTransform()->SetPosition(position);
        RunSeconds(1);
        return enemy;
    };
    const Ref<Unit> enemy = putAt({2, 0, 5});
    // The tolerance is far below one walking step, so a single frame of walking would fail here.
    EXPECT_LT(Distance(PositionOf(enemy), {2, 0, 5}), 1e-5f);
    Strike(enemy->GetGameObject(), 1000);
    RunUntil([&] { return IsPooled(enemy); });

    // In its next life it does not make for its grave.
    ASSERT_EQ(putAt({-2, 0, 7}), enemy);
    EXPECT_LT(Distance(PositionOf(enemy), {-2, 0, 7}), 1e-5f);
    enemy->GetAttribute<VariablesTag, MovePositionAttribute>()->SetValue({-2, 0, 5});
    RunSeconds(1);
    // The goal is 2 away and a Slime covers 1.1 in a second, so it is still on its way, near z =
    // 5.9.
    EXPECT_NEAR(PositionOf(enemy).z, 7 - StatOf<MovementSpeedAttribute>(enemy), 0.02f);
}

// One dummy stands 1 away from the bomber and the other 4 away. The blast takes the bomber's own
// damage from the near one and must not reach the far one.
TEST_F(EnemiesTest, AShotBomberHurtsThoseAroundIt)
{
    LoadQuietField();
    const Ref<Unit> near = SpawnDummy({1, 0, 5}, 100);
    const Ref<Unit> far = SpawnDummy({4, 0, 5}, 100);
    const Ref<Unit> bomber = SpawnDummy({0, 0, 5}, 1, "Bomber");
    Strike(bomber->GetGameObject(), 1);
    RunUntil([&] { return IsPooled(bomber); });
    EXPECT_EQ(StatOf<HealthAttribute>(near), 100 - StatOf<DamageAttribute>(bomber));
    EXPECT_EQ(StatOf<HealthAttribute>(far), 100);
}

TEST_F(EnemiesTest, ARunnerQueuesBehindABruteInEveryLife)
{
    // The waves are replaced before the field is loaded. The Runner comes 2 s after the Brute and,
    // being faster, has to catch up with it and queue.
    ReplaceWaves(
        R"([{ "_spawnersData": [[{ "_unitType": "Brute" }, { "_unitType": "Runner", "_preSpawnDelay": 2 }]] }])");
    LoadQuietField();
    StartWaves();
    RunUntil([&] { return Wave().size() == 2; }, "the runner");
    const Ref<Unit> brute = Wave()[0], runner = Wave()[1];
    const Vector3 start = PositionOf(runner);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(StatOf<MovementSpeedAttribute>(runner), StatOf<MovementSpeedAttribute>(brute));
    // The leader of the queue has the highest priority, and the one behind it has one less.
    EXPECT_EQ(brute->GetComponent<CombatTarget>()->Priority(), 10000);
    EXPECT_EQ(runner->GetComponent<CombatTarget>()->Priority(), 9999);

    // It comes back right behind the one it was following.
    runner->Release();
    // Enemies walk towards lower z, so this puts the Brute 0.8 ahead of the place where the Runner
    // appeared before.
    brute->GetTransform()->SetPosition(start + kBack * 0.8f);
    ASSERT_EQ(SpawnEnemy("Runner"), runner);
    RunFrames(5);
    EXPECT_FLOAT_EQ(StatOf<MovementSpeedAttribute>(runner), StatOf<MovementSpeedAttribute>(brute));

    Strike(brute->GetGameObject(), 1000);
    // No frame passes between the blow and this line, so the Runner must get its own speed back
    // within the death itself.
    EXPECT_GT(StatOf<MovementSpeedAttribute>(runner), 2);
}

TEST_F(EnemiesTest, AFollowerLetsGoOfALeaderThatDiedThoughAListenerOfTheDeathFailed)
{
    ReplaceWaves(
        R"([{ "_spawnersData": [[{ "_unitType": "Brute" }, { "_unitType": "Runner", "_preSpawnDelay": 2 }]] }])");
    LoadQuietField();
    StartWaves();
    // Waits for the Brute alone, so that the failing listener is subscribed before the Runner
    // exists and can listen for the death as well.
    RunUntil([&] { return Wave().size() == 1; }, "the brute");
    const Ref<Unit> brute = Wave()[0];
    brute->OnDead.Subscribe(brute, [] { throw Error("a listener of the death fails"); });
    RunUntil([&] { return Wave().size() == 2; }, "the runner");
    const Ref<Unit> runner = Wave()[1];
    RunSeconds(1);
    const float speed = StatOf<MovementSpeedAttribute>(brute);
    ASSERT_FLOAT_EQ(StatOf<MovementSpeedAttribute>(runner), speed);

    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument. The error comes out of the call that adds the attribute, yet the unit must
    // count as dead.
    EXPECT_ANY_THROW((brute->AddAttribute<EffectsTag, DeathAttribute>()));
    ASSERT_TRUE(brute->IsDead());
    RunFrames(2);
    // Faster than the Brute was means that the limit taken from the dead leader is gone. Two
    // frames are allowed for that, since the notice of the death may not have got through.
    EXPECT_GT(StatOf<MovementSpeedAttribute>(runner), speed);
}

TEST_F(EnemiesTest, AFollowerKeepsToTheSpeedThatItsLeaderIsGivenInPlaceOfItsOwn)
{
    ReplaceWaves(
        R"([{ "_spawnersData": [[{ "_unitType": "Brute" }, { "_unitType": "Runner", "_preSpawnDelay": 2 }]] }])");
    LoadQuietField();
    StartWaves();
    RunUntil([&] { return Wave().size() == 2; }, "the runner");
    const Ref<Unit> brute = Wave()[0], runner = Wave()[1];
    RunSeconds(1);
    const float speed = StatOf<MovementSpeedAttribute>(brute);
    ASSERT_FLOAT_EQ(StatOf<MovementSpeedAttribute>(runner), speed);

    // The one taken out lives on here, at the old speed.
    const auto replaced = brute->TakeAttribute<CharacteristicsTag, MovementSpeedAttribute>();
    // A follower that still listened to the attribute taken out would stay at the old speed, twice
    // the new one.
    brute->GetOrAddAttribute<CharacteristicsTag, MovementSpeedAttribute>()->SetValue(speed / 2);
    const float slower = StatOf<MovementSpeedAttribute>(brute);
    ASSERT_LT(slower, speed);
    RunFrames(2);
    EXPECT_NEAR(StatOf<MovementSpeedAttribute>(runner), slower, 1e-4f);
}

TEST_F(EnemiesTest, ASlowdownReachesTheTailOfAColumnAtOnceAndEachHearsOfItTwice)
{
    // Multiplies the speed under a given id, so the "held back" of a follower and the "slowdown"
    // of the first are separate operations.
    const auto slow = [](Ref<Unit> enemy, const char* id, float factor) {
        enemy->ApplyOperationInfo(OperationInfo::Constant<MovementSpeedAttribute>(id, OperationType::Multiply,
                                                                                  SelectionBehavior::Add, factor));
    };
    ReplaceWaves(R"([{ "_spawnersData": [[{ "_unitType": "Slime", "_unitCount": 6, "_spawnInterval": 0.5 }]] }])");
    LoadQuietField();
    StartWaves();
    RunUntil([&] { return Wave().size() == 6; }, "the column");
    RunFrames(3);
    // A copy, so that the order and the members stay fixed for the rest of the test.
    const std::vector<Ref<Unit>> column = Wave();
    // Each keeps to the speed of the one ahead, and is itself held back, so that each is slower than the last.
    for (const Ref<Unit>& follower : column | std::views::drop(1))
        slow(follower, "held back", 0.8f);
    RunFrames(2);
    int tailChanges = 0;
    // Subscribed once the column has settled, so the count holds just what the slowdown at the
    // front causes.
    column.back()->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>()->OnValueChanged.Subscribe(
        column.back(), [&] { ++tailChanges; });

    slow(column.front(), "slowdown", 0.5f);
    // 1.1 is the speed of a Slime, halved to 0.55. Each follower has 0.8 of the one ahead: 0.44,
    // 0.352, 0.2816, 0.2253 and 0.1802 for the tail. No frame runs in between, so the change must
    // pass down the whole column within the call.
    float expected = 1.1f * 0.5f;
    EXPECT_NEAR(StatOf<MovementSpeedAttribute>(column.front()), expected, 1e-4f);
    for (const Ref<Unit>& follower : column | std::views::drop(1)) {
        expected *= 0.8f;
        EXPECT_NEAR(StatOf<MovementSpeedAttribute>(follower), expected, 1e-4f);
    }
    // Its bonus is taken off and the new one put on: not once for every change ahead of it.
    EXPECT_EQ(tailChanges, 2);
}

// Legs a hair apart count as one, and of two as far along them the one that came first is followed.
TEST_F(EnemiesTest, AFollowerTakesTheFirstComerOfTwoSideBySideOnLegsAHairApart)
{
    ReplaceWaves(R"([{ "_spawnersData": [[{ "_unitType": "Slime", "_unitCount": 5, "_spawnInterval": 0.2 }]] }])");
    LoadQuietField();
    StartWaves();
    RunUntil([&] { return Wave().size() == 5; }, "the five");
    RunFrames(3);
    // Puts an enemy on a leg from the given point to z = -6 and then at a place along it. The
    // start of the leg matters, because it decides who counts as being on the same leg.
    const auto walk = [](Ref<Unit> enemy, Vector3 from, float z) {
        enemy->GetAttribute<VariablesTag, PreviousMovePositionAttribute>()->SetValue(from);
        enemy->GetAttribute<VariablesTag, MovePositionAttribute>()->SetValue({0, 0, -6});
        enemy->GetTransform()->SetPosition({0, 0, z});
    };
    const Vector3 start(0, 0, 6);
    // The first and the one that the follower followed go far ahead, on the follower's leg.
    walk(Wave()[0], start, -5);
    walk(Wave()[3], start, -5);
    const Ref<Unit> first = Wave()[1], second = Wave()[2], follower = Wave()[4];
    // The two candidates stand at the same z, 0.8 ahead of the follower, and the starts of their
    // legs differ by a millionth.
    walk(first, start + Vector3(1e-6f, 0, 0), 1.2f);
    walk(second, start, 1.2f);
    walk(follower, start, 2);
    // Halving the speed of the second makes the choice visible: the follower has the full speed
    // behind the first and half of it behind the second.
    second->ApplyOperationInfo(OperationInfo::Constant<MovementSpeedAttribute>("slowed", OperationType::Multiply,
                                                                               SelectionBehavior::Add, 0.5f));
    const float speed = StatOf<MovementSpeedAttribute>(first);
    ASSERT_LT(StatOf<MovementSpeedAttribute>(second), speed);

    RunFrames(1);
    EXPECT_NEAR(StatOf<MovementSpeedAttribute>(follower), speed, 1e-4f);
}

TEST_F(EnemiesTest, TheTiltBlendsBetweenTheFourWaysOfTravel)
{
    // The component is disabled because the test calls just its computation, which needs neither a
    // unit nor a transform.
    const auto tilt = Build(R"({ "components": { "UnitRotationOffsetController": {
        "enabled": false, "_rightOffset": 10, "_topOffset": 8, "_leftOffset": -6, "_bottomOffset": -2 } } })")
                          ->GetComponent<UnitRotationOffsetController>();
    EXPECT_EQ(tilt->ComputeOffset(kRight), Vector2(0, 10));
    // Each axis weighs by its share of the direction: for {1, 0, 1} half of the top 8 and half of
    // the right 10 give (4, 5). Plain normalizing would weigh both by 0.71.
    EXPECT_EQ(tilt->ComputeOffset({1, 0, 1}), Vector2(4, 5));
    EXPECT_EQ(tilt->ComputeOffset({-1, 0, -1}), Vector2(-1, -3));
    // No direction has no shares to divide by, so it must give no tilt.
    EXPECT_EQ(tilt->ComputeOffset(kZero), Vector2(0, 0));
}

TEST_F(EnemiesTest, TheTiltFollowsADirectionThatIsReplacedOrRemoved)
{
    // The rotation speed is so high that one frame is enough to reach the new tilt.
    const Ref<Unit> unit = Build(R"({ "components": {
        "Unit": { "_attributes": { "CharacteristicsTag": { "RotationSpeedAttribute": 10000 },
                                   "VariablesTag": { "MoveDirectionAttribute": {} } } },
        "UnitRotationOffsetController": { "_unit": "/", "_transform": "/", "_rightOffset": 10, "_topOffset": 8 } } })")
                               ->GetComponent<Unit>();
    const auto tiltIs = [&](Vector3 angles) {
        return Approximately(unit->GetTransform()->LocalRotation(), Euler(angles));
    };
    unit->GetAttribute<VariablesTag, MoveDirectionAttribute>()->SetValue(kRight);
    RunFrames(1);
    // Travel to the right rolls the body around z, and travel ahead pitches it around x.
    EXPECT_TRUE(tiltIs({0, 0, 10}));

    // Each one taken out lives on here, pointing right.
    const auto replaced = unit->TakeAttribute<VariablesTag, MoveDirectionAttribute>();
    unit->AddAttribute<VariablesTag, MoveDirectionAttribute>(kForward);
    RunFrames(1);
    EXPECT_TRUE(tiltIs({8, 0, 0}));

    const auto removed = unit->TakeAttribute<VariablesTag, MoveDirectionAttribute>();
    removed->SetValue(kRight);
    RunFrames(1);
    // With the attribute gone the last tilt of 8 stays, and a change to the removed one has no
    // effect.
    EXPECT_TRUE(tiltIs({8, 0, 0}));
}

TEST_F(EnemiesTest, ATappedBlockerIsShotDownAndFreesItsCell)
{
    // The character must be able to fire here, so this is not the quiet field. Level 3 has a
    // blocker on D2.
    LoadEmptyField(3);
    const Ref<Unit> blocker = CellAt("D2")->GetUnit();
    const float health = StatOf<HealthAttribute>(blocker);
    Player()->GetTransform()->SetPosition({2, 0, -5.2f});
    RunSeconds(1);
    // Standing near a blocker is not enough: without a tap the character leaves it alone.
    EXPECT_EQ(StatOf<HealthAttribute>(blocker), health);

    Tap(PixelOf(PositionOf(blocker)));
    RunUntil([&] { return StatOf<HealthAttribute>(blocker) < health; }, "a shot");
    Strike(blocker->GetGameObject(), health);
    // The cell is free as soon as the blocker dies, before its body is back in the pool.
    EXPECT_FALSE(CellAt("D2")->GetUnit());
    RunUntil([&] { return IsPooled(blocker); });
}

TEST_F(EnemiesTest, TheCharacterWalksWithinTheYardFiresAndFalls)
{
    LoadEmptyField();
    const Ref<Unit> player = Player();
    const auto jolts = CountEvents<BabyGetDamage>();
    const auto losses = CountEvents<GameLostEvent>();
    // With the controller off, the attribute keeps the direction that the test writes into it.
    player->GetComponent<InputAxisController>()->SetEnabled(false);
    const Ref<InputAxisAttribute> stick = player->GetAttribute<VariablesTag, InputAxisAttribute>();

    stick->SetValue(kRight);
    RunSeconds(0.5f);
    EXPECT_NEAR(PositionOf(player).x, 2, 0.05f);
    EXPECT_LT(Angle(player->GetTransform()->Forward(), kRight), 2);
    EXPECT_EQ(AnimatorOf(player)->StateName(), "Walk");
    RunSeconds(1);
    // The first half second brought the character to about x = 2. A whole further second in the
    // same direction must not get it past 4.6, so the yard's edge holds it.
    EXPECT_LT(PositionOf(player).x, 4.6f);
    stick->SetValue(kZero);
    RunSeconds(0.4f);
    EXPECT_EQ(AnimatorOf(player)->StateName(), "Idle");

    const Ref<Unit> slime = SpawnDummy({1, 0, -5.6f}, 60);
    RunUntil([&] { return slime->IsDead(); }, "the character's shots", 20);

    for (int hit = 0; hit < 4; ++hit)
        Strike(player->GetGameObject(), 50);
    // Four hits give two jolts and one loss, so hits on a character that has already fallen raise
    // no more events.
    EXPECT_EQ(*jolts, 2);
    EXPECT_EQ(*losses, 1);
    const Vector3 grave = PositionOf(player);
    // Stands where the slime was shot before, so its untouched health shows that a fallen
    // character no longer fires.
    const Ref<Unit> mourner = SpawnDummy({1, 0, -5.6f}, 60);
    stick->SetValue(kLeft);
    RunSeconds(1);
    EXPECT_EQ(PositionOf(player), grave);
    EXPECT_EQ(StatOf<HealthAttribute>(mourner), 60);
    EXPECT_EQ(AnimatorOf(player)->StateName(), "Dead");
}

TEST_F(EnemiesTest, TheSampleGuardsHuntDownAnIntruder)
{
    // The character holds its fire, so the kill can be put down to the guards.
    LoadQuietField();
    Instantiate("samples/guards");
    const Ref<Unit> slime = SpawnDummy({0, 0, 3}, 80);
    RunUntil([&] { return slime->IsDead(); }, "the guards' shots", 20);
}

} // namespace
} // namespace game
