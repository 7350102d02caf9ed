/*
 * Checks how targets are chosen, first through the provider's direct queries and then through a
 * shooter whose controller keeps a current target. Enemies are dummies on the x axis whose
 * priority is set on their combat target. The shooter stands at the origin and writes its choice
 * to an attribute, which the tests read back through one helper. Several checks run no frame
 * between cause and result, so they also require the reaction to be immediate.
 */
#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/units/UnitAttributes.h"
#include "combat/ArenaTest.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "engine/render/Camera.h"
#include "frame/events/EventsManager.h"

namespace game {

namespace {

// The highest possible priority, given to a blocker that is to draw fire.
constexpr int kTapped = std::numeric_limits<int>::max();

class Targets : public ArenaTest {
protected:
    Targets()
    {
        // The on-screen queries need a camera, and gameplay is started before any shooter is
        // built.
        Build(
            R"({ "extends": "cameras/field", "components": { "CameraProvider": { "_id": "Main Camera", "_object": "." } } })");
        Get<GameplayManager>().StartGameplay();
    }

    Ref<Unit> AddEnemy(float x, int priority = 0)
    {
        const Ref<Unit> enemy = AddDummy(x);
        BodyOf(enemy)->SetPriority(priority);
        return enemy;
    }

    /// At the origin, with a range of 4 and half a second's pause after losing a target.
    void AddShooter(std::string_view options, std::string_view controller = "CombatTargetController")
    {
        // Doubled braces are literal ones for the formatter; the two single pairs take the
        // controller's name and the options. The options follow a comma, so they must hold at
        // least one JSON member.
        _shooter = Build(fmt::format(R"({{ "components": {{
            "Unit": {{ "_attributes": {{ "CharacteristicsTag": {{ "AttackDistanceAttribute": 4, "DelayBeforeFindTargetAttribute": 0.5 }},
                                      "VariablesTag": {{ "LastAttackAttribute": {{}} }} }} }},
            "{}": {{ "_attributable": "/", "_transform": "/", "_detectionMask": "Enemy", "_scanRate": 0.1, {} }} }} }})",
                                     controller, options))
                       ->GetComponent<Unit>();
    }

    Ref<IAttributable> Aim() const
    {
        // No target gives null, so a test can compare the result with a unit or check it for
        // emptiness.
        const Ref<ICombatTarget> target = _shooter->GetValueOr<VariablesTag, CombatTargetAttribute>();
        return target ? target->GetAttributable() : nullptr;
    }

    void HitBy(Ref<Unit> attacker)
    {
        // Only the record of the last attack is written; the shooter itself loses no health.
        const auto hit = Make<AttackData>();
        hit->InsertAttribute<DynamicsTag, AttackerAttribute>()->SetValue(BodyOf(attacker));
        _shooter->GetAttribute<VariablesTag, LastAttackAttribute>()->SetValue(hit);
    }

    Ref<Unit> _shooter;
};

} // namespace

TEST_F(Targets, QueriesPreferPriorityThenDistanceAndSkipWhatCannotBeHit)
{
    // Each enemy covers one rule: this one is dead, the next untargetable, the third has a
    // negative priority, and the others differ in priority and distance.
    Hurt(AddEnemy(0.5f, 9), 100);
    AddEnemy(0.7f, 9)->AddAttribute<EffectsTag, UntargetableEffectAttribute>();
    AddEnemy(0.9f, -1);
    AddEnemy(1, 3);
    const Ref<CombatTarget> far = BodyOf(AddEnemy(3, 5));
    const Ref<CombatTarget> near = BodyOf(AddEnemy(-2, 5));
    const LayerMask all = LayerMask::All();

    // Heeding priority leaves those with 3, 5 and 5. Ignoring it adds the one with -1, but still
    // not the dead or the untargetable one.
    EXPECT_EQ(CombatTargetsProvider::GetTargets(kZero, 5, all).size(), 3u);
    EXPECT_EQ(CombatTargetsProvider::GetTargets(kZero, 5, all, true).size(), 4u);
    // Among the two with priority 5, the one at distance 2 beats the one at 3. With that one
    // excepted, the other still wins over the priority 3 enemy, which is only 1 away.
    EXPECT_EQ(CombatTargetsProvider::GetTarget(kZero, {}, 5, all), near);
    EXPECT_EQ(CombatTargetsProvider::GetTarget(kZero, TargetList{near}, 5, all), far);
    // Damage receivers are not filtered that way: all six count, the dead and the untargetable
    // included.
    EXPECT_EQ(CombatTargetsProvider::GetDamageReceivers(kZero, 5, all).size(), 6u);
}

TEST_F(Targets, AListNamesEachBodyOnceHoweverManyCollidersItHasAndLeavesOutTheExcepted)
{
    TargetList crowd;
    // The bodies stand 0.1 apart, from 0 to 3.9, well inside the radius of 10, and each gets an
    // extra collider that could make it appear twice.
    for (int at = 0; at < 40; ++at)
        crowd.push_back(BodyOf(AddDummy(0.1f * static_cast<float>(at), R"("BoxCollider": {"_size": [1, 1, 1]})")));
    const TargetList except{crowd[3], crowd[17]};

    const TargetList found =
        CombatTargetsProvider::GetVisibleOnScreenTargets(kZero, except, 10, LayerMask::All(), Find<Camera>(), true);
    TargetList expected = crowd;
    std::erase_if(expected, [&](const Ref<ICombatTarget>& target) { return std::ranges::count(except, target) > 0; });
    // Lists are compared, so the order must match too: 38 bodies in the order they were added.
    EXPECT_EQ(found, expected);
    // What one query has kept does not count in the next.
    EXPECT_EQ(CombatTargetsProvider::GetVisibleOnScreenTargets(kZero, {}, 10, LayerMask::All(), Find<Camera>(), true),
              crowd);
}

TEST_F(Targets, ABounceTakesTheNearestCentreOnTheScreenAndTheFirstOfATie)
{
    const Ref<CombatTarget> offScreen = BodyOf(AddEnemy(-60));
    const Ref<CombatTarget> near = BodyOf(AddEnemy(1));
    const Ref<CombatTarget> twin = BodyOf(AddEnemy(1));
    const Ref<CombatTarget> far = BodyOf(AddEnemy(2));
    // The off-screen enemy is only 1 away from here and the pair on the screen 60, so distance
    // alone would choose wrongly.
    const Vector3 from(-59, 0, 0);
    const Ref<Camera> camera = Find<Camera>();
    const auto nearest = [&](const TargetList& except) {
        return CombatTargetsProvider::GetNearestCenterOnScreen(from, except, 100, LayerMask::All(), camera);
    };

    const TargetList onScreen =
        CombatTargetsProvider::GetVisibleOnScreenTargets(from, {}, 100, LayerMask::All(), camera);
    ASSERT_EQ(onScreen.size(), 3u);
    // Which of the twins comes first is left to the query, so the test takes it from the list
    // rather than assuming the order in which they were added.
    const Ref<ICombatTarget> firstOfTie = *std::ranges::find_if(
        onScreen, [&](const Ref<ICombatTarget>& target) { return target == near || target == twin; });
    EXPECT_EQ(nearest({}), firstOfTie);
    EXPECT_EQ(nearest({firstOfTie}), firstOfTie == near ? Ref<ICombatTarget>(twin) : Ref<ICombatTarget>(near));
    EXPECT_EQ(nearest({near, twin}), far);
    // With everyone on the screen excepted the answer is null; the off-screen enemy is no
    // fallback.
    EXPECT_EQ(nearest({near, twin, far}), nullptr);
    EXPECT_NE(nearest({}), offScreen);
}

TEST_F(Targets, OneGatheringOfAnyPriorityServesAQueryThatHeedsThem)
{
    const TargetList bodies{BodyOf(AddEnemy(0.5f, -1)), BodyOf(AddEnemy(1, 3)),     BodyOf(AddEnemy(1.5f, 0)),
                            BodyOf(AddEnemy(2, 3)),     BodyOf(AddEnemy(2.5f, -2)), BodyOf(AddEnemy(-1, 3))};
    const Ref<Camera> camera = Find<Camera>();
    const LayerMask all = LayerMask::All();
    // The exceptions thin out the field step by step: nobody, one of the three with priority 3,
    // all three, and finally also the one with 0, which leaves only negative priorities.
    for (const TargetList& except : {TargetList{}, TargetList{bodies[3]}, TargetList{bodies[1], bodies[3], bodies[5]},
                                     TargetList{bodies[1], bodies[2], bodies[3], bodies[5]}}) {
        const TargetList any = CombatTargetsProvider::GetCandidatesOfAnyPriority(kZero, except, 5, all);
        EXPECT_EQ(any.size(), bodies.size() - except.size());
        EXPECT_EQ(CombatTargetsProvider::GetOnScreenTargets(camera, any),
                  CombatTargetsProvider::GetVisibleOnScreenTargets(kZero, except, 5, all, camera, true));
        // Filtering a ready list by priority must give the same result as a query that heeds
        // priority from the start, so one gathering can serve both.
        EXPECT_EQ(CombatTargetsProvider::GetOnScreenTargets(camera, CombatTargetsProvider::HeedPriority(any)),
                  CombatTargetsProvider::GetVisibleOnScreenTargets(kZero, except, 5, all, camera));
    }
}

TEST_F(Targets, AShooterPausesAfterAKillAndLetsGoOutOfRange)
{
    const Ref<Unit> first = AddEnemy(3, 2);
    const Ref<Unit> second = AddEnemy(1, 1);
    AddShooter(R"("_ignorePriority": false)");
    RunSeconds(0.5f);
    // The first enemy is farther away but has the higher priority, so it is chosen.
    EXPECT_EQ(Aim(), first);

    Hurt(first, 100);
    // At 0.4 seconds the pause of 0.5 still holds; at 0.55 it is over and the second enemy is
    // taken.
    RunSeconds(0.4f);
    EXPECT_FALSE(Aim());
    RunSeconds(0.15f);
    EXPECT_EQ(Aim(), second);

    // A target already held is kept at 4.5 although the range is 4, and is let go at 4.6.
    second->GetTransform()->SetPosition({4.5f, 0, 0});
    RunFrames();
    EXPECT_EQ(Aim(), second);
    second->GetTransform()->SetPosition({4.6f, 0, 0});
    RunFrames();
    EXPECT_FALSE(Aim());
}

TEST_F(Targets, AShooterPutAwayDuringItsPauseTakesNoTarget)
{
    const Ref<Unit> first = AddEnemy(1);
    // A second enemy stays in range, so the lack of a target at the end comes from the shooter
    // being switched off and not from an empty field.
    AddEnemy(2);
    AddShooter(R"("_ignorePriority": false)");
    Hurt(first, 100);
    _shooter->GetGameObject()->SetActive(false);
    // Twice the length of the pause, so a search still pending would have come due.
    RunSeconds(1);
    EXPECT_FALSE(Aim());
}

TEST_F(Targets, AShooterTurnsOnWhoeverHitsItUnlessTheyHaveDiedSince)
{
    // Both stand 10 away, beyond the range of 4, so only the reaction to a hit can make either a
    // target.
    const Ref<Unit> dead = AddEnemy(10);
    const Ref<Unit> alive = AddEnemy(-10);
    Hurt(dead, 100);
    AddShooter(R"("_reactToAttacker": true)");

    HitBy(dead);
    EXPECT_FALSE(Aim());
    HitBy(alive);
    EXPECT_EQ(Aim(), alive);
}

TEST_F(Targets, ATappedBlockerDrawsFireAtOnceEvenFromThoseWhoPreferLowPriorities)
{
    const Ref<Unit> enemy = AddEnemy(1, 5);
    const Ref<Unit> blocker = AddDummy(2, R"("Unit": { "type": "HostableUnit", "_attributes": {} })");
    // A negative priority keeps the blocker out of the choice, even though this shooter prefers
    // low values.
    BodyOf(blocker)->SetPriority(-1);
    AddShooter(R"("_ignorePriority": false, "_inversePriority": true, "_reactToBlockerEvents": true)");
    EXPECT_EQ(Aim(), enemy);

    // The priority is raised before the event is fired, and the aim must change with no frame run
    // in between.
    BodyOf(blocker)->SetPriority(kTapped);
    Get<EventsManager>().Fire(BlockerSetEvent{Cast<HostableUnit>(blocker)});
    EXPECT_EQ(Aim(), blocker);
    // Several scans at 0.1 second intervals pass here. None may turn back to the enemy, whose
    // priority of 5 is the lower one.
    RunSeconds(0.5f);
    EXPECT_EQ(Aim(), blocker);

    // Undone in the same order: priority first, then the event, after which the enemy is the
    // target again.
    BodyOf(blocker)->SetPriority(-1);
    Get<EventsManager>().Fire(BlockerRemovedEvent{Cast<HostableUnit>(blocker)});
    EXPECT_EQ(Aim(), enemy);
}

TEST_F(Targets, RageFallsOnABlockerOnlyWhenNothingElseIsInRange)
{
    const Ref<Unit> blocker = AddEnemy(1, kTapped);
    // This attribute marks the unit as a blocker. It is both nearer and of higher priority, yet
    // the rage must pass it over for the plain enemy at 3.
    blocker->AddAttribute<StaticsTag, BlockerTypeAttribute>();
    const Ref<Unit> enemy = AddEnemy(3);
    AddShooter(R"("_ignorePriority": false)", "RageCombatTargetController");
    EXPECT_EQ(Aim(), enemy);
    Hurt(enemy, 100);
    // Just longer than the pause of 0.5 after losing a target; by then only the blocker is left.
    RunSeconds(0.6f);
    EXPECT_EQ(Aim(), blocker);
}

} // namespace game
