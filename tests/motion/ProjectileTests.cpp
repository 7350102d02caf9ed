/*
 * Fires projectiles of many kinds at dummies and checks whom they hurt, how they fly and what they
 * leave behind when their pool hands them out again. Most tests make a shooter, place dummies,
 * fire, wait until all projectiles are back and read the damage taken. Firing the same id again is
 * expected to give the same object, and that is how leftovers of an earlier life come to light.
 * The last tests check the sweep length and the ballistic solver by numbers alone, without a
 * range.
 */
#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/statuses/StatusAttributes.h"
#include "engine/assets/Template.h"
#include "frame/assets/AssetsManager.h"
#include "motion/projectiles/ProjectileCollisionDetector.h"
#include "motion/projectiles/movers/BallisticTrajectory.h"
#include "presentation/effects/VFXInstance.h"
#include "support/game/FiringRange.h"

namespace game {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// Takes damage without being a unit: it has no attribute bag to offer as its target, and it just
// counts the hits.
struct Prop : Component, IDamageReceiver {
    Ref<IAttributable> Target() const override { return nullptr; }
    void ReceiveDamage(Ref<IData>) override { ++hits; }

    int hits = 0;
};

class Projectiles : public ::testing::Test, public FiringRange {
protected:
    /// What one life of a projectile looked like from outside.
    struct Life {
        Ref<Projectile> projectile;
        std::vector<Vector3> poses; // position, facing and size, frame by frame
        std::vector<float> damage;
    };

    // Fires one projectile at the first of three fresh dummies and records its life until
    // everything is back. Two calls can be compared frame by frame, because both start in the same
    // phase and with the same layout.
    Life Watch(const std::string& id, Ref<Unit> shooter)
    {
        const auto dummies = AddDummies({{0, 0, 3.5f}, {0, 0, 4.7f}, {1.5f, 0, 4}});
        // Six frames hold exactly five fixed steps, so each life starts at the same point between two of them.
        RunUntil([] { return Time::FrameCount() % 6 == 0; });

        Life life{.projectile = Fire(id, shooter, dummies[0])};
        const Ref<Transform> body = life.projectile->GetTransform();
        // The cap ends the recording of a projectile that never goes back, so the loop cannot run
        // forever.
        for (int frame = 0; frame < 1000 && IsOut(life.projectile); ++frame) {
            life.poses.insert(life.poses.end(), {body->Position(), body->Forward(), body->WorldScale()});
            RunFrames();
        }
        // The projectile may have left others behind, such as a burst, and their damage belongs to
        // this life too.
        RunUntilAllAreBack();

        // Read before the dummies are destroyed, which in turn keeps them out of the way of the
        // next life.
        life.damage = DamageTo(dummies);
        for (const Ref<Unit>& dummy : dummies)
            Destroy(dummy->GetGameObject());
        return life;
    }

    std::vector<Ref<Unit>> AddDummies(std::initializer_list<Vector3> positions)
    {
        std::vector<Ref<Unit>> dummies;
        for (const Vector3 position : positions)
            dummies.push_back(AddDummy(position));
        return dummies;
    }

    // The amounts keep the order of the dummies, so an index or an expected list can be matched by
    // position.
    static std::vector<float> DamageTo(const std::vector<Ref<Unit>>& dummies)
    {
        std::vector<float> damage;
        std::ranges::transform(dummies, std::back_inserter(damage), &DamageTaken);
        return damage;
    }

    /// What the pool does to an enemy's body between two of its lives.
    static void Respawn(Ref<Unit> dummy, Vector3 position)
    {
        // The body moves while it is switched off, so whoever follows it can notice the end of its
        // life before it shows up elsewhere.
        dummy->GetGameObject()->SetActive(false);
        dummy->GetTransform()->SetPosition(position);
        dummy->GetGameObject()->SetActive(true);
    }
};

TEST_F(Projectiles, EveryOneHurtsReturnsToItsPoolAndLivesItsSecondLifeAsItsFirst)
{
    const Ref<Unit> shooter = AddShooter();
    // These act where they appear, which here is out of reach.
    const std::set<std::string> stationary = {"fire_burst", "poison_puddle", "rage_kunai"};

    // Runs over the factory's own list, so a newly registered projectile is tested as well. One
    // that cannot hurt a target at a distance must be added to the set above.
    for (const auto& [id, contract] : Factory()->ProjectileContracts()) {
        SCOPED_TRACE(id);
        // Otherwise the first life would start in another phase of the frame.
        Await(Get<AssetsManager>().PreloadAsset<Template>(contract));
        const Life first = Watch(id, shooter);
        const Life second = Watch(id, shooter);

        // Without this the comparison would be between two different objects and prove nothing
        // about reuse.
        EXPECT_EQ(second.projectile, first.projectile);
        EXPECT_EQ(second.damage, first.damage);
        // The two sides must agree: a stationary one leaves the target unhurt, and each other one
        // hurts it.
        EXPECT_EQ(first.damage[0] > 0, !stationary.contains(id));
        // Three entries are stored per frame, so equal sizes mean that both lives lasted equally
        // many frames.
        ASSERT_EQ(second.poses.size(), first.poses.size());
        const auto isClose = [](Vector3 a, Vector3 b) { return Distance(a, b) < 0.01f; };
        EXPECT_TRUE(std::ranges::equal(second.poses, first.poses, isClose));
    }
}

TEST_F(Projectiles, EachKindReachesTheVictimsThatItShould)
{
    struct Case {
        const char* id;
        std::vector<float> damage; // to the target, the two behind it, the one beside it and the one behind the shooter
    };
    // One hit is worth 10. The body beside the target is about 1.79 away from it and the last one
    // behind it is 3.5 away, so mortar_shell reaches the first but not the second. The chakram
    // hits its target twice, and lightning picks the body 1.5 behind the shooter over the target
    // 3.5 in front.
    const Case cases[] = {
        {"bullet", {10, 0, 0, 0, 0}},          {"kunai", {10, 10, 0, 0, 0}},
        {"rage_bullet", {10, 10, 10, 0, 0}},   {"titan_spear", {10, 10, 10, 0, 0}},
        {"mortar_shell", {10, 10, 0, 10, 0}},  {"rage_katana", {10, 10, 0, 10, 0}},
        {"fan_of_blades", {10, 10, 0, 10, 0}}, {"lightning", {0, 0, 0, 0, 10}},
        {"chakram", {20, 0, 0, 0, 0}},
    };
    const Ref<Unit> shooter = AddShooter();
    for (const auto& [id, damage] : cases) {
        const auto dummies = AddDummies({{0, 0, 3.5f}, {0, 0, 4.8f}, {0, 0, 7}, {1.6f, 0, 4.3f}, {0, 0, -1.5f}});
        Fire(id, shooter, dummies[0]);
        RunUntilAllAreBack();
        EXPECT_EQ(DamageTo(dummies), damage) << id;
        // The next kind gets fresh dummies at the same places, so damage does not add up from case
        // to case.
        for (const Ref<Unit>& dummy : dummies)
            Destroy(dummy->GetGameObject());
    }
}

TEST_F(Projectiles, AReusedOneCarriesNothingOfItsEarlierShooter)
{
    const Ref<Unit> target = AddDummy({0, 0, 4});
    const auto burner = [this] {
        // The burn comes with tick damage, rate and duration, and each call gives a separate
        // shooter with a status of its own.
        return AddShooter(R"("StatusesTag": {"BurningStatusAttribute": {}},
            "CharacteristicsTag": {"TickDamageAttribute": 1, "TickRateAttribute": 1, "DurationAttribute": 1})");
    };
    const auto burnOf = [](Ref<IAttributable> bag) { return bag->GetValueOr<StatusesTag, BurningStatusAttribute>(); };
    const Ref<Unit> first = burner();
    // Kept to show at the end that handing the status on did not replace the shooter's own.
    const auto firstBurn = burnOf(first);

    // The fireball hands its statuses on to its burst, which is pooled as well.
    for (const Ref<Unit> shooter : {first, burner(), AddShooter(R"("VariablesTag": null)")}) {
        const Ref<Projectile> fireball = Fire("fireball", shooter, target);
        EXPECT_EQ(burnOf(fireball), burnOf(shooter));
        // The shooter without variables has no combat target, so the comparison also covers the
        // case where the old target must be gone. The extra parentheses protect the commas of the
        // template arguments.
        EXPECT_EQ((fireball->GetValueOr<VariablesTag, CombatTargetAttribute>()),
                  (shooter->GetValueOr<VariablesTag, CombatTargetAttribute>()));
        RunUntil([&] { return !IsOut(fireball); });
        // By now the fireball is back, so the projectile that is found is its burst.
        EXPECT_EQ(burnOf(WaitFor<Projectile>()), burnOf(shooter));
        RunUntilAllAreBack();
    }
    EXPECT_EQ(burnOf(first), firstBurn);
}

TEST_F(Projectiles, TheWaitsOfALifeThatEndedLeaveTheNextLifeAlone)
{
    const Ref<Unit> shooter = AddShooter();
    const Ref<Unit> bystander = AddDummy({-3, 0, 4});

    for (const char* id : {"bullet", "mortar_shell", "rocket", "saw", "trap", "lightning", "ricochet_bullet",
                           "snow_storm", "fire_burst"}) {
        SCOPED_TRACE(id);
        // Leaves the projectile in the pool and gives the test a handle on the very object that
        // the next spawns will reuse.
        const Life usual = Watch(id, shooter);

        // Handed out, killed and taken back within one frame.
        shooter->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(nullptr);
        Factory()->SpawnProjectile(id, shooter, {5, 0.5f, 4}, {9, 0.5f, 4}, kIdentity).Forget();
        // Death starts whatever the projectile does at its end, and the release cuts that off. A
        // wait that survives would end the next life, which starts two lines below in the same
        // frame.
        usual.projectile->AddAttribute<EffectsTag, DeathAttribute>();
        usual.projectile->Release();
        Factory()->SpawnProjectile(id, shooter, {-9, 0.5f, 4}, {-9, 0.5f, 9}, kIdentity).Forget();

        // The bystander may have been hurt by the usual life, so only what is added from here on
        // counts. It stands at x = -3, on the line between the broken life at x = 5 and the new
        // one at x = -9.
        const float damageBefore = DamageTaken(bystander);
        RunFrames(4);
        EXPECT_TRUE(IsOut(usual.projectile));
        // The new life must still be near its own start at x = -9 and must not have been pulled
        // towards the goal of the earlier one at x = 9.
        EXPECT_LT(usual.projectile->GetTransform()->Position().x, -8);
        EXPECT_EQ(DamageTaken(bystander), damageBefore) << "it swept the field from where it was last";
        RunUntilAllAreBack();
    }
}

TEST_F(Projectiles, OneTakenBackBeforeItsFirstStepStaysAsItWasPooled)
{
    const Ref<Unit> shooter = AddShooter();
    const Ref<Unit> target = AddDummy({0, 0, 4});
    for (const char* id : {"bullet", "mortar_shell", "rocket", "chakram", "saw", "titan_spear"}) {
        SCOPED_TRACE(id);
        const Ref<Projectile> projectile = Fire(id, shooter, target);
        // The first flight puts the object into the pool, so the next spawn can hand it out
        // without waiting.
        RunUntilAllAreBack();

        Factory()->SpawnProjectile(id, shooter, {5, 0.5f, 4}, {9, 0.5f, 9}, kIdentity).Forget();
        ASSERT_TRUE(IsOut(projectile)) << "it did not come straight out of its pool";
        // Released before a single frame has run, when the movement is set up but has not made a
        // step.
        projectile->Release();
        const Ref<Transform> body = projectile->GetTransform();
        const Vector3 place = body->Position();
        const Quaternion facing = body->Rotation();
        RunFrames(3);
        // Compared exactly, because a movement that is still running would shift or turn the
        // pooled body within three frames.
        EXPECT_EQ(body->Position(), place);
        EXPECT_EQ(body->Rotation(), facing);
        // A watcher left on the goal would react when the next life sets a new one.
        EXPECT_FALSE((projectile->GetAttribute<VariablesTag, MovePositionAttribute>()->OnValueChanged.HasSubscribers()))
            << "something still watches it in its pool";
    }
}

TEST_F(Projectiles, OneThatStaysLevelKeepsItsHeadingWhenItDropsStraightDown)
{
    const Ref<Unit> shooter = AddShooter();
    for (const char* id : {"trap", "saw"}) {
        SCOPED_TRACE(id);
        // The goal lies right below the start, so the direction of flight has no level part to
        // take a heading from. The heading given at the spawn, to the right, has to stay.
        Factory()->SpawnProjectile(id, shooter, {0, 3, 4}, {0, 0, 4}, LookRotation(kRight)).Forget();
        const Ref<Projectile> projectile = WaitFor<Projectile>();
        RunFrames(3);
        EXPECT_LT(Angle(projectile->GetTransform()->Forward(), kRight), 1);
        RunUntilAllAreBack();
    }
}

TEST_F(Projectiles, OneReleasedInsideItsHitDoesNotSweepFromThereInItsNextLife)
{
    const Ref<Unit> shooter = AddShooter();
    // The second dummy stands between the place of the first hit and the start of the second
    // flight. A sweep that began at the old place would pass through it, while the third is the
    // proper target of that flight.
    const auto dummies = AddDummies({{0, 0, 4}, {-2, 0, 3.4f}, {-5, 0, 9}});
    const Ref<Projectile> bullet = Fire("bullet", shooter, dummies[0]);
    // The release happens inside the detector's own event, so the detector must cope with its
    // projectile being pooled while it is still reporting the hit.
    bullet->GetComponent<ProjectileCollisionDetector>()->OnCollisionDetected.Subscribe(shooter,
                                                                                       [bullet] { bullet->Release(); });
    RunUntilAllAreBack();
    ASSERT_EQ(Fire("bullet", shooter, dummies[2], {-5, 0.5f, 3.4f}), bullet);
    RunUntilAllAreBack();
    // The first target is hurt although the projectile was released during its hit, and the dummy
    // in between stays at 0.
    EXPECT_THAT(DamageTo(dummies), ElementsAre(10, 0, 10));
}

TEST_F(Projectiles, OneStuckInABodyShrinksAwayOrGoesBackWithIt)
{
    // With no piercing left, the projectile stops in the first body that it hits.
    const Ref<Unit> shooter = AddShooter(R"("CharacteristicsTag": {"PierceAmountAttribute": 0})");
    const Ref<Unit> target = AddDummy({0, 0, 4});

    for (const char* id : {"kunai", "saw", "trap"}) {
        SCOPED_TRACE(id);
        const Ref<Projectile> projectile = Fire(id, shooter, target);
        const Ref<Transform> body = projectile->GetTransform();
        // Waits until the projectile hangs on the target and has begun to shrink, so that the
        // respawn interrupts the shrinking halfway.
        RunUntil([&] { return body->Parent() == target->GetTransform() && body->WorldScale().x < 0.9f; });

        Respawn(target, {0, 0, 4});
        // The projectile must leave with the body that it is stuck in, or it would reappear on the
        // next enemy to use that body.
        EXPECT_FALSE(IsOut(projectile));
        ASSERT_EQ(Fire(id, shooter, target), projectile);
        RunFrames(3);
        EXPECT_TRUE(IsOut(projectile));
        // The old shrinking must neither go on in the new life nor leave its smaller size behind.
        EXPECT_EQ(body->WorldScale(), kOne);
        RunUntilAllAreBack();
        // Back in its pool it must hang on no body, as that body may be moved or destroyed.
        EXPECT_EQ(body->Parent(), nullptr);
    }
}

TEST_F(Projectiles, ASawTakenBackInFlightStillSticksInItsNextLife)
{
    const Ref<Unit> shooter = AddShooter();
    const Ref<Unit> target = AddDummy({0, 0, 4});
    const Ref<Projectile> saw = Fire("saw", shooter, target);
    // Released before it has hit anything, so the state kept for sticking is cut off at its very
    // start.
    saw->Release();
    RunFrames(2);

    Fire("saw", shooter, target);
    RunUntil([&] { return DamageTaken(target) > 0; });
    // Half a second after the hit the saw must still be out, which means that it stuck and did not
    // go back at once.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOut(saw));
}

TEST_F(Projectiles, HomingOnesFollowTheirTargetAndASawGivesUpOnADiver)
{
    const Ref<Unit> shooter = AddShooter();
    for (const char* id : {"rocket", "saw", "snow_storm", "rage_katana"}) {
        const Ref<Unit> target = AddDummy({0, 0, 4});
        Fire(id, shooter, target);
        // The target moves after the shot, so one that flew to the old place at z = 4 would miss
        // it.
        target->GetTransform()->SetPosition({4, 0, 2});
        RunUntilAllAreBack();
        EXPECT_EQ(DamageTaken(target), 10) << id;
        Destroy(target->GetGameObject());
    }

    const Ref<Unit> diver = AddDummy({0, 0, 4});
    const Ref<Projectile> saw = Fire("saw", shooter, diver);
    diver->AddAttribute<EffectsTag, UntargetableEffectAttribute>();
    RunFrames(2);
    // A target that can no longer be targeted ends the saw's flight within two frames.
    EXPECT_FALSE(IsOut(saw));
}

TEST_F(Projectiles, StrikesDoNotJumpToWhoeverReusesTheirTargetsBody)
{
    const Ref<Unit> shooter = AddShooter();
    for (const char* id : {"snow_storm", "rage_katana"}) {
        const Ref<Unit> target = AddDummy({0, 0, 4});
        const Ref<Projectile> strike = Fire(id, shooter, target);
        // The same body now stands for a new enemy at z = 11. The strike must stay where its first
        // target was and must not hurt the newcomer.
        Respawn(target, {0, 0, 11});
        RunFrames(3);
        EXPECT_EQ(strike->GetTransform()->Position(), Vector3(0, 0, 4)) << id;
        RunUntilAllAreBack();
        EXPECT_EQ(DamageTaken(target), 0) << id;
        Destroy(target->GetGameObject());
    }
}

TEST_F(Projectiles, AChakramTooFastToLandOnItsPointStillCircles)
{
    // At this speed one step is long enough to jump over the point where the circling should
    // start, so the arrival cannot depend on landing on it exactly.
    const Ref<Unit> shooter = AddShooter(R"("CharacteristicsTag": {"MovementSpeedAttribute": 60})");
    const Ref<Projectile> chakram = Fire("chakram", shooter, AddDummy({0, 0, 4}));
    float lowestZ = 0;
    RunUntil(
        [&] {
            // The condition runs again and again during the wait, so it also records how far back
            // the chakram gets. Below -3.5 it has come round behind the shooter, nearly as far as
            // the target is in front.
            lowestZ = std::min(lowestZ, chakram->GetTransform()->Position().z);
            return !IsOut(chakram);
        },
        "the chakram to end", 1);
    EXPECT_LT(lowestZ, -3.5f);
}

TEST_F(Projectiles, FlightsOfNoTimeAndOutOfReachEndAtOnce)
{
    const Ref<Unit> shooter =
        AddShooter(R"("CharacteristicsTag": {"MoveDurationAttribute": 0, "MovementSpeedAttribute": 2})");
    const Ref<Unit> target = AddDummy({0, 0, 4});
    // With a duration of 0, mortar_shell and rocket end in the target at once. The trap and the
    // flask cannot reach it at speed 2 and end where they started.
    const std::pair<const char*, Vector3> cases[] = {
        {"mortar_shell", CenterOf(target)}, {"rocket", CenterOf(target)}, {"trap", kMuzzle}, {"poison_flask", kMuzzle}};

    for (const auto& [id, end] : cases) {
        const Ref<Projectile> projectile = Fire(id, shooter, target);
        // Checked right after the shot with no frame in between, so the end must come within the
        // launch.
        EXPECT_TRUE((projectile->ContainAttribute<EffectsTag, DeathAttribute>())) << id;
        EXPECT_EQ(projectile->GetTransform()->Position(), end) << id;
        // The launch must leave the speed taken from the shooter as it was.
        EXPECT_EQ((projectile->GetValueOr<CharacteristicsTag, MovementSpeedAttribute>()), 2) << id;
    }
    // The whole list is compared, so the four launches together may report exactly one error.
    EXPECT_THAT(Logs().TakeErrors(), ElementsAre("Unable launch projectile with specified characteristics."));
}

TEST_F(Projectiles, EachRicochetBuysOneVictimAndUnusedOnesMultiplyTheDamage)
{
    // Slow enough for the detector to report each body many times.
    const Ref<Unit> shooter = AddShooter(R"("CharacteristicsTag": {"MovementSpeedAttribute": 4})");
    // The first three stand 2 apart from one another along the bounces. The last stands alone, far
    // from the others, so a shot at it has nobody to bounce to.
    const auto dummies = AddDummies({{0, 0, 3}, {2, 0, 3}, {2, 0, 5}, {4.4f, 0, 5.5f}, {-5, 0, -3}});

    Fire("ricochet_bullet", shooter, dummies[0]);
    RunUntilAllAreBack();
    Fire("ricochet_bullet", shooter, dummies[4]);
    RunUntilAllAreBack();
    // The first shot deals 10 to its target and to two more bodies. The second deals its damage
    // twice to the lone one, which gives 20.
    EXPECT_THAT(DamageTo(dummies), ElementsAre(10, 10, 10, 0, 20));
}

TEST_F(Projectiles, LightningChainsOnlyInALifeThatWasMarked)
{
    const Ref<Unit> shooter = AddShooter(R"("CharacteristicsTag": {"DamageAttribute": 100})");
    // The first three stand 2, 3 and 4 from the origin, so the order of the chain is clear, and
    // the last is 9 away.
    const auto dummies = AddDummies({{0, 0, 2}, {3, 0, 0}, {0, 0, -4}, {0, 0, 9}});

    Factory()->SpawnProjectile("lightning", shooter, kMuzzle, kMuzzle, kIdentity).Forget();
    WaitFor<Projectile>()->AddAttribute<EffectsTag, RicochetEffectAttribute>();
    RunUntilAllAreBack();
    Fire("lightning", shooter, dummies[0]);
    RunUntilAllAreBack();
    // The marked life deals 100, 75 and 50 along the chain, and the unmarked one adds 100 to the
    // nearest alone. If the mark had stayed, the second and third would show 150 and 100.
    EXPECT_THAT(DamageTo(dummies), ElementsAre(200, 75, 50, 0));
}

TEST_F(Projectiles, ABulletStrikesSparksFromWoodButNotFromFlesh)
{
    const Ref<Unit> shooter = AddShooter();
    const Ref<Unit> target = AddDummy({0, 0, 4});
    const auto sparksOfAShot = [&] {
        const Ref<Projectile> bullet = Fire("bullet", shooter, target);
        RunUntil([&] { return !IsOut(bullet); });
        RunFrames(2);
        return Find<VFXInstance>();
    };
    // The shot at flesh comes first, while no sparks of an earlier shot could be found by mistake.
    EXPECT_FALSE(sparksOfAShot());

    Instantiate("field/breakables#Barrel")->GetTransform()->SetPosition({0, 0, 2});
    const Ref<VFXInstance> sparks = sparksOfAShot();
    ASSERT_TRUE(sparks);
    EXPECT_NEAR(sparks->GetTransform()->Position().z, 1.7f, 0.01f);
    // The sparks sit on the near side of the barrel, in front of its middle at z = 2, and face
    // back to the shooter.
    EXPECT_LT(sparks->GetTransform()->Forward().z, -0.9f);
}

TEST_F(Projectiles, TheFanPlacesAPropByItsOwnPosition)
{
    const auto addProp = [this](float x) {
        const Ref<GameObject> prop = Build(R"({"layer": "Enemy", "components": {"SphereCollider": {}}})");
        prop->GetTransform()->SetPosition({x, 0.5f, 2});
        return prop->AddComponent<Prop>();
    };
    // Seen from the origin, one prop is about 27 degrees off the line to the target and the other
    // about 56 degrees. Both have no unit to ask for a position, so their own must be used.
    const Ref<Prop> inside = addProp(1);
    const Ref<Prop> outside = addProp(3);
    Fire("fan_of_blades", AddShooter(), AddDummy({0, 0, 4}));
    RunUntilAllAreBack();
    EXPECT_EQ(inside->hits, 1);
    EXPECT_EQ(outside->hits, 0);
}

TEST(ProjectileCollisionDetector, SweepsMoreStepsTheSlowerItFlies)
{
    // The slower the flight, the more steps the sweep covers: 15 at speed 1, but 4 at speed 10. It
    // never falls below 1, and standing still also gives 1.
    const std::pair<float, int> cases[] = {{0, 1}, {1, 15}, {2, 12}, {5, 8}, {10, 4}, {20, 1}, {90, 1}};
    for (const auto& [speed, steps] : cases)
        EXPECT_EQ(ProjectileCollisionDetector::BufferSizeAt(speed), steps) << speed;
}

TEST(BallisticTrajectory, FindsTheRealRoots)
{
    using Solver = BallisticTrajectory;
    // The order of the roots is compared too. A double root is listed once by the quadric and
    // cubic solvers, as in (x - 1)² (x + 2), but twice by the quartic one, as the 0 of x⁴ - x²
    // shows.
    const std::pair<Solver::Roots, std::vector<double>> cases[] = {
        {Solver::SolveQuadric(1, -3, 2), {2, 1}},
        {Solver::SolveQuadric(1, 2, 1), {-1}},
        {Solver::SolveQuadric(1, 0, 1), {}},
        {Solver::SolveCubic(1, -6, 11, -6), {3, 2, 1}},
        {Solver::SolveCubic(1, 0, -3, 2), {-2, 1}},
        {Solver::SolveCubic(2, 0, 0, 16), {-2}},
        {Solver::SolveQuartic(1, 0, -1, 0, 0), {1, 0, -1, 0}},
        {Solver::SolveQuartic(1, 0, 0, 0, 1), {}},
    };
    // Only the first count entries of values are roots, so the rest is cut off before comparing.
    for (const auto& [roots, expected] : cases)
        EXPECT_THAT(std::vector(roots.values.begin(), roots.values.begin() + roots.count),
                    Pointwise(DoubleNear(1e-9), expected));
}

TEST(BallisticTrajectory, EveryLaunchMeetsItsTarget)
{
    using Solver = BallisticTrajectory;
    constexpr Vector3 kStart{1, 1, 0};
    constexpr Vector3 kTarget{1, 0, 6};
    constexpr Vector3 kDrift{2, 0, -1};
    // Takes the time at which projectile and target have the same z and measures how far apart
    // they are then. At a forward speed of 5 towards a still target that is 6 / 5 = 1.2 s. With
    // the drift of -1 the two close in at 6 and need 1 s.
    const auto miss = [&](Vector3 velocity, float gravity, Vector3 drift) {
        const float time = (kTarget.z - kStart.z) / (velocity.z - drift.z);
        return Distance(kStart + velocity * time + kDown * (gravity * time * time / 2), kTarget + drift * time);
    };

    const std::pair<Solver::Arcs, Vector3> fixedSpeed[] = {
        {Solver::SolveBallisticArc(kStart, 10, kTarget, 9.81f), kZero},
        {Solver::SolveBallisticArc(kStart, 10, kTarget, kDrift, 9.81f), kDrift}};
    for (const auto& [arcs, drift] : fixedSpeed) {
        // Both velocities are read below, so the test has to stop here if one of them was not
        // found.
        ASSERT_EQ(arcs.count, 2);
        // The flat arc comes first and the steep one second.
        EXPECT_LT(arcs.velocities[0].y, arcs.velocities[1].y);
        for (const Vector3 velocity : arcs.velocities) {
            EXPECT_NEAR(Length(velocity), 10, 1e-3f);
            EXPECT_LT(miss(velocity, 9.81f, drift), 1e-3f);
        }
    }

    const auto still = Solver::SolveBallisticArcLateral(kStart, 5, kTarget, 4).value();
    const auto moving = Solver::SolveBallisticArcLateral(kStart, 5, kTarget, kDrift, 2).value();
    // This solver picks the gravity itself, so the check has to use the returned value and not
    // 9.81.
    EXPECT_LT(miss(still.fireVelocity, still.gravity, kZero), 1e-3f);
    EXPECT_LT(miss(moving.fireVelocity, moving.gravity, kDrift), 1e-3f);
    // The target runs off at 9 along z while the projectile covers 5, so it can never be caught
    // and there is no result.
    EXPECT_FALSE(Solver::SolveBallisticArcLateral(kStart, 5, kTarget, {0, 0, 9}, 2));
    // On level ground the longest throw is speed² / gravity, here 100 / 10.
    EXPECT_NEAR(Solver::BallisticRange(10, 10, 0), 10, 1e-4f);
}

} // namespace
} // namespace game
