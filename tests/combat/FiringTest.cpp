/*
 * Puts units on an otherwise empty field and checks when they fire, what they hit and how a hero's
 * rage starts and ends. The fixture's constructor loads the field; a test then spawns a shooter,
 * attaches counters to its attribute-added event, places a dummy and lets game time run. A counter
 * starts from zero when attached, so it has to be in place before the shots it is meant to see.
 * Damage is read from the health a dummy lacks, and rage is driven by writing its value directly
 * rather than by earning it.
 */
#include "attributes/operations/OperationInfo.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/board/Cell.h"
#include "battle/board/CellsController.h"
#include "battle/events/GameEvents.h"
#include "battle/field/RageSkillSpawner.h"
#include "battle/levels/LevelsManager.h"
#include "battle/passives/PassivesSkillsController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/rotators/TurretRotator.h"
#include "combat/statuses/StatusAttributes.h"
#include "economy/gacha/GachaController.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/Constants.h"
#include "motion/projectiles/Projectile.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

/// In reach of everything that stands on B1.
constexpr Vector3 kInFront{-0.75f, 0, 3.2f};

class Firing : public BattleTest {
protected:
    // The field is up before a test body runs, so a test that needs another level has to unload
    // this one first.
    Firing() { LoadEmptyField(); }

    template <class Effect>
    static bool Has(Ref<Unit> unit)
    {
        return unit->ContainAttribute<EffectsTag, Effect>();
    }

    // Damage is the gap between maximum and current health, summed over all hits so far. Tests
    // that want the damage of one phase take a reading first and compare with it.
    static float DamageTo(Ref<Unit> dummy)
    {
        const auto health = dummy->GetAttribute<CharacteristicsTag, HealthAttribute>();
        return health->MaxValue() - health->Value();
    }

    /// Counts the times that a marker is added from now on.
    template <class Effect>
    static std::shared_ptr<const int> Count(Ref<Unit> unit)
    {
        // The handler and the caller share the count, so it stays valid whichever of them goes
        // first.
        const auto count = std::make_shared<int>();
        // The match adds 0 or 1 per added attribute. Additions are counted rather than presence,
        // so a marker that is put on and taken off again between two looks still counts.
        unit->OnAttributeAdded.Subscribe(unit, [count](Tag, IAttribute& added) { *count += Is<Effect>(&added); });
        return count;
    }

    static void SetRage(Ref<Unit> hero, float value)
    {
        hero->GetAttribute<VariablesTag, RageAttribute>()->SetValue(value);
    }
    static Ref<Unit> RageSkillOf(Ref<Unit> hero) { return hero->GetComponent<RageSkillSpawner>()->RageSkill(); }

    /// From now on the unit's projectile does not load.
    void BreakProjectileOf(const std::string& id)
    {
        // The contract is changed in the data that UnitsManager holds for the id, not on a spawned
        // unit. Call it before the shot that is to fail.
        Get<UnitsManager>().GetUnitData(id)->GetAttribute<StaticsTag, ProjectileContractAttribute>()->SetValue(
            Make<AddressableInstantiateContract<Projectile>>("projectiles/missing"));
    }
};

struct Shooter {
    const char* id;
    float damagePerSecond; // to one enemy
};

// Each parameter runs as a test of its own, with a freshly loaded field.
class EveryShooter : public Firing, public testing::WithParamInterface<Shooter> {};

TEST_P(EveryShooter, HoldsItsFireOutOfRangeAndKeepsItsPaceInRange)
{
    const Ref<Unit> unit = SpawnUnit(GetParam().id, "B1");
    unit->GetAttribute<CharacteristicsTag, CritChanceAttribute>()->SetValue(0); // luck would blur the pace
    const auto shots = Count<ShootEffectAttribute>(unit);
    // Eleven units ahead lies beyond the reach of every shooter in the list, so a full second has
    // to pass without a shot marker.
    const Ref<Unit> dummy = SpawnDummy({0, 0, 11});
    RunSeconds(1);
    EXPECT_EQ(*shots, 0);

    // The same dummy is moved rather than a new one spawned; its health is still untouched, so the
    // damage read below comes from the 14 seconds in range alone.
    dummy->GetTransform()->SetPosition(kInFront);
    RunSeconds(14);
    // The mean may stray by a quarter. For 12 a second it must lie between 9 and 15, which is 126
    // to 210 damage over the 14 seconds.
    EXPECT_NEAR(DamageTo(dummy) / 14, GetParam().damagePerSecond, GetParam().damagePerSecond / 4);
}

// The name generator cuts each id at its first space, "Minigun Turret" becoming "Minigun", because
// test names may not hold spaces. A new shooter therefore needs a first word that no other entry
// has.
INSTANTIATE_TEST_SUITE_P(Firing, EveryShooter,
                         testing::Values(Shooter{"Minigun Turret", 12}, Shooter{"Mortar Turret", 13},
                                         Shooter{"Fireball Turret", 12}, Shooter{"Lightning Turret", 8},
                                         Shooter{"Rocket Turret", 23}, Shooter{"Chainsaw Turret", 14},
                                         Shooter{"Katana Boy", 21}, Shooter{"Kunai Girl", 19},
                                         Shooter{"Cowboy Girl", 18}),
                         [](const auto& info) { return std::string(info.param.id, std::strcspn(info.param.id, " ")); });

TEST_F(Firing, AFailedShotCostsOneAttackRateAndNoMore)
{
    const Ref<Unit> turret = SpawnUnit("Fireball Turret", "B1");
    const auto shots = Count<ShootEffectAttribute>(turret);
    BreakProjectileOf("Fireball Turret");
    SpawnDummy(kInFront);

    // The shot marker appears even though its projectile cannot load, so the clock below starts at
    // the first failed attempt.
    RunUntil([&] { return *shots == 1; });
    // The attack rate is an interval in seconds. After one and a half of them the second attempt
    // is due and the third is not: a count of 1 would mean the turret had stuck, and more than 2
    // that it retried without waiting.
    RunSeconds(StatOf<AttackRateAttribute>(turret) * 1.5f);
    EXPECT_EQ(*shots, 2);
    EXPECT_FALSE(Logs().TakeErrors().empty());
}

TEST_F(Firing, TheChainsawSlowsBleedsAndHoldsStillWhileItRuns)
{
    const Ref<Unit> saw = SpawnUnit("Chainsaw Turret", "B1");
    const Ref<Unit> dummy = SpawnDummy(kInFront);
    // Both effects on the dummy show that the saw is running, which is the state the rotation
    // checks start from.
    RunUntil([&] { return Has<ChainsawSlowEffectAttribute>(dummy) && Has<BleedingEffectAttribute>(dummy); });

    const Ref<Transform> head = saw->GetTransform()->Find("Head");
    const Quaternion before = head->Rotation();
    // The target jumps to the side while the saw still runs. The head may not follow during the
    // first second, and must have turned more than 80 degrees by 2.5 seconds.
    dummy->GetTransform()->SetPosition({-3, 0, 0.5f});
    RunSeconds(1);
    EXPECT_LT(Angle(head->Rotation(), before), 0.1f);
    RunSeconds(1.5f);
    EXPECT_GT(Angle(head->Rotation(), before), 80);
}

TEST_F(Firing, TheKatanaHitsItsConeAndNothingBehindIt)
{
    SpawnUnit("Katana Boy", "B1");
    const Ref<Unit> target = SpawnDummy(kInFront);
    // This one stands 1.8 to the side of the target, still inside the cone, so one swing has to
    // reach more than the unit aimed at.
    const Ref<Unit> beside = SpawnDummy(kInFront + Vector3(1.8f, 0, 0));
    const Ref<Unit> outside = SpawnDummy({-4, 0, 0.5f});
    RunSeconds(2);
    EXPECT_GT(DamageTo(target), 0);
    EXPECT_GT(DamageTo(beside), 0);
    // Exactly zero is required here, as a single stray hit would already be wrong.
    EXPECT_EQ(DamageTo(outside), 0);
}

TEST_F(Firing, TheKatanasSlashWidensWithItsCone)
{
    const Ref<Unit> hero = SpawnUnit("Katana Boy", "B1");
    const Ref<Transform> left = hero->GetTransform()->Find("Pivot/Arc/Left Flank");
    const Ref<Transform> right = hero->GetTransform()->Find("Pivot/Arc/Right Flank");
    const Ref<Unit> dummy = SpawnDummy(kInFront);
    RunUntil([&] { return DamageTo(dummy) > 0; });
    RunSeconds(0.1f);
    // The flank's own flag is checked, not its state in the hierarchy, so a hidden parent cannot
    // make this pass.
    EXPECT_FALSE(left->GetGameObject()->IsActiveSelf());

    hero->ApplyOperationsSet("Wide Swing");
    // Here the parents must be active too, so the wait ends when the flank can really be seen,
    // during a slash after the upgrade.
    RunUntil([&] { return left->GetGameObject()->IsActiveInHierarchy(); });
    // The angle between the two flanks' forward directions is the width of the widened slash, 30
    // degrees.
    EXPECT_NEAR(Angle(left->Forward(), right->Forward()), 30, 0.1f);
}

TEST_F(Firing, ATurretReusedFromThePoolShowsOnlyItsFirstLevel)
{
    const Ref<Unit> turret = SpawnUnit("Minigun Turret");
    // Reads the two upgrade parts as a pair, level 2 first, so one comparison covers both.
    const auto shown = [&] {
        const auto isShown = [&](const char* part) {
            return turret->GetTransform()->Find(part)->GetGameObject()->IsActiveSelf();
        };
        return std::pair(isShown("Head/Level2"), isShown("Head/Level3"));
    };
    const auto levelUp = [&] { turret->GetAttribute<VariablesTag, LevelAttribute>()->IncreaseValue(1); };

    levelUp();
    // Parts add up: the first level-up shows the level 2 part, and the second adds level 3 without
    // hiding level 2.
    EXPECT_EQ(shown(), std::pair(true, false));
    levelUp();
    EXPECT_EQ(shown(), std::pair(true, true));
    // The death marker sends the turret back to the pool with both parts still switched on.
    turret->AddAttribute<EffectsTag, DeathAttribute>();
    // This must be the same object. With a fresh turret the last check would pass without testing
    // any reset.
    ASSERT_EQ(SpawnUnit("Minigun Turret"), turret);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Firing, ADoubleShotComesInPairs)
{
    const Ref<Unit> hero = SpawnUnit("Katana Boy", "B1");
    // A value of 1 makes the double shot certain, so the counts below do not depend on luck.
    Find<PassivesSkillsController>()->InsertAttribute<EffectsTag, DoubleShotAttribute>()->SetValue(1);
    const auto swings = Count<ShootEffectAttribute>(hero);
    SpawnDummy(kInFront);

    RunUntil([&] { return *swings == 1; });
    // The times are steps, not moments: after the first swing the looks come at 0.4, 1.1, 1.4 and
    // 1.7 seconds. The second swing follows within 0.4, nothing more comes until 1.1, the next
    // pair opens by 1.4 and is complete by 1.7.
    for (const auto [seconds, expected] : {std::pair(0.4f, 2), {0.7f, 2}, {0.3f, 3}, {0.3f, 4}}) {
        RunSeconds(seconds);
        EXPECT_EQ(*swings, expected);
    }
}

TEST_F(Firing, ARageWaitsForATargetAndRunsOnceEvenAfterTheHeroWasPutAway)
{
    const Ref<Unit> hero = SpawnUnit("Kunai Girl", "B1");
    // Switching the hero off and spawning again has to yield the same object, so it goes through
    // enabling twice. Handlers left from the first time would show up as a second rage shot.
    hero->GetGameObject()->SetActive(false);
    ASSERT_EQ(SpawnUnit("Kunai Girl", "B1"), hero);
    const auto rageShots = Count<RageShotEffectAttribute>(hero);

    SetRage(hero, 1);
    // A further rise while the rage is already waiting must not queue another one; the count of 1
    // below checks this.
    SetRage(hero, 1.1f);
    RunSeconds(1);
    // With nobody on the field the rage is on but holds its shot, so the effect is present and the
    // count is still zero.
    EXPECT_TRUE(Has<RageEffectAttribute>(hero));
    EXPECT_EQ(*rageShots, 0);

    // At 8.5 the dummy is in reach of the rage but not of the hero's normal shots, so the damage
    // below is the rage's own.
    const Ref<Unit> dummy = SpawnDummy({0, 0, 8.5f});
    RunUntil([&] { return !Has<RageEffectAttribute>(hero); });
    RunSeconds(1);
    const Ref<Unit> skill = RageSkillOf(hero);
    EXPECT_EQ(*rageShots, 1);
    // At least a full magazine must land: the damage of one strike times the number of strikes.
    EXPECT_GE(DamageTo(dummy), StatOf<DamageAttribute>(skill) * StatOf<MagazineCapacityAttribute>(skill));
    // The inner parentheses are needed, since the comma between the template arguments would
    // otherwise split the macro's arguments.
    EXPECT_EQ((hero->GetValueOr<VariablesTag, RageAttribute>()), 0);
}

TEST_F(Firing, RageCardsPickedWhileTheHeroWaitsInTheHandCountOnceItIsPlayed)
{
    constexpr int kLevelWithEveryCard = 9;
    // The fixture has already loaded a field, so that one is dropped and the level chosen before
    // the new field is loaded.
    UnloadLevel();
    Get<LevelsManager>().SelectLevel(Constants::BaseSequence, kLevelWithEveryCard);
    LoadEmptyField(kLevelWithEveryCard);
    // With every cell reserved there is no place for the hero on the board, so its card leaves it
    // in the hand while the rage cards arrive.
    for (const Ref<Cell>& cell : Find<CellsController>()->Cells())
        cell->SetReserved(true);
    // The hero's card comes first, as the other two improve the rage of a hero already owned.
    for (const char* card : {"Kunai Girl", "Rage Kunai Girl 2", "Rage Plus"}) {
        Find<GachaController>()->ForceGacha(card);
        RunSeconds(0.2f);
    }

    const Ref<Unit> hero = Await(Find<UnitsController>()->SpawnExtraUnit("Kunai Girl"));
    hero->GetTransform()->SetPosition(CellAt("B1")->Position());
    RunFrames(5);
    const Ref<Unit> skill = RageSkillOf(hero);
    // The base is read from the unit data, which the cards do not alter here, and not from the
    // spawned skill. The two rage cards together must add 4 strikes to it.
    const int baseStrikes =
        Get<UnitsManager>().GetUnitData(skill->Id())->GetValueOr<CharacteristicsTag, MagazineCapacityAttribute>();
    EXPECT_EQ(StatOf<MagazineCapacityAttribute>(skill), baseStrikes + 4);

    // The skill is a unit of its own, so its shots are counted on it and the hero's normal shots
    // stay out.
    const auto rageShots = Count<ShootEffectAttribute>(skill);
    SpawnDummy(kInFront);
    SetRage(hero, 1);
    RunUntil([&] { return !Has<RageEffectAttribute>(hero); }, "the rage to end", 10);
    EXPECT_EQ(*rageShots, 1);
}

TEST_F(Firing, ARageWhoseShotFailsStillEnds)
{
    // A volley from the hero, and strikes that fall on the targets.
    for (const std::string id : {"Cowboy Girl", "Kunai Girl"}) {
        SCOPED_TRACE(id);
        const Ref<Unit> hero = SpawnUnit(id, "B1");
        // The rage fires from a separate unit whose id is built from the hero's, such as "Rage
        // Kunai Girl Skill". Only that projectile is broken; the hero's normal one still loads.
        BreakProjectileOf("Rage " + id + " Skill");
        const Ref<Unit> dummy = SpawnDummy(kInFront);
        SetRage(hero, 1);
        // The rage has to end although no projectile ever existed to report a hit, and its value
        // must fall back to zero as after a successful one.
        RunUntil([&] { return !Has<RageEffectAttribute>(hero); }, "the rage to end", 2);
        EXPECT_FALSE(Logs().TakeErrors().empty());
        EXPECT_EQ((hero->GetValueOr<VariablesTag, RageAttribute>()), 0);
        // The next pass uses the same cell and the same spot for its dummy, so both units are
        // released first.
        hero->Release();
        dummy->Release();
    }
}

TEST_F(Firing, TheBattlesEndEndsARageWhereverItStands)
{
    const Ref<Unit> waiting = SpawnUnit("Katana Boy", "B1");
    SetRage(waiting, 1);
    RunSeconds(0.5f);
    ASSERT_TRUE(Has<RageEffectAttribute>(waiting)) << "it waits for a target";
    Get<EventsManager>().Fire<GameLostEvent>();
    RunFrames(2);
    EXPECT_FALSE(Has<RageEffectAttribute>(waiting)) << "it fires its normal shots again";
    EXPECT_FALSE(waiting->GetTransform()->Find("Rage Meter/Bar")->GetGameObject()->IsActiveSelf());
    // This is above the value of 1 that started the rage earlier, yet it must have no effect once
    // the battle is over.
    SetRage(waiting, 1.2f);
    RunFrames(2);
    EXPECT_FALSE(Has<RageEffectAttribute>(waiting)) << "and no other rage starts";

    // A volley from the hero, and strikes that fall on the targets.
    for (const std::string id : {"Cowboy Girl", "Kunai Girl"}) {
        SCOPED_TRACE(id);
        // The battle of the pass before, or of the part above, has ended, and an ended battle
        // starts no rage. Each hero therefore gets a newly loaded field.
        UnloadLevel();
        LoadEmptyField();
        const Ref<Unit> hero = SpawnUnit(id, "B1");
        const Ref<Unit> dummy = SpawnDummy({0, 0, 8.5f}); // within the rage's reach only
        SetRage(hero, 1);
        RunUntil([&] { return Has<RageShotEffectAttribute>(hero); }, "the rage shot");
        const float before = DamageTo(dummy);
        // Waiting for a first hit places the end of the battle in the middle of the rage, with
        // shots still to come.
        RunUntil([&] { return DamageTo(dummy) > before; }, "its first hit");

        Get<EventsManager>().Fire<GameWonEvent>();
        RunFrames(2);
        EXPECT_FALSE(Has<RageShotEffectAttribute>(hero));
        EXPECT_EQ((hero->GetValueOr<VariablesTag, RageAttribute>()), 0);
        RunSeconds(0.5f); // for what is in the air
        // The reading is taken after the shots in flight have had time to land; from here the
        // damage must not change at all.
        const float after = DamageTo(dummy);
        RunSeconds(2);
        EXPECT_EQ(DamageTo(dummy), after) << "nothing more is fired";
        EXPECT_FALSE(hero->GetTransform()->Find("Rage Flames")->GetComponent<ParticleSystem>()->IsPlaying());
    }
}

TEST_F(Firing, ADependentSkillAlternatesHoweverOftenItWasReenabled)
{
    const Ref<Unit> hero = SpawnUnit("Kunai Girl", "B1");
    // The skill is certain to fire when its turn comes (chance 1), and its interval of 0.1 is
    // short, so neither luck nor reloading hides the alternation.
    const Ref<GameObject> skill = Build(R"({"extends": "units/skills/_skill", "components": {
        "Unit": {"_attributes": {"ParametersTag": {"UnitAttribute": "Rage Kunai Girl Skill"},
                                 "CharacteristicsTag": {"ShootChanceAttribute": 1, "AttackRateAttribute": 0.1}}},
        "DependentSkillCombatController": {"_skillUnit": "/"},
        "Turrets.ShootAttributeHandler": {"type": "AreaShootAttributeHandler"}}})");
    // Off and on again enables the skill a second time. A handler kept from the first time would
    // upset the one-in-two rhythm.
    skill->SetActive(false);
    skill->SetActive(true);
    const auto heroShots = Count<ShootEffectAttribute>(hero);
    const auto skillShots = Count<ShootEffectAttribute>(skill->GetComponent<Unit>());

    SpawnDummy(kInFront);
    RunUntil([&] { return *heroShots == 6; });
    // Every other shot of the hero sets off the skill, so six shots give three.
    EXPECT_EQ(*skillShots, 3);
}

TEST_F(Firing, AHerosTiltBlendsRoundTheCompass)
{
    // The object is built inactive because only the calculation is wanted; no frame is run.
    const Ref<HeroRatator> rotator =
        Build(R"({"active": false, "components": {"HeroRatator": {}}})")->GetComponent<HeroRatator>();
    // Each quarter turn moves the tilt to another axis: 30 degrees about x at the front and back,
    // with opposite signs, and about z at the sides. Both 180 and -180 mean the back and must
    // agree, while 200 lies outside that range and gives no tilt.
    const std::pair<float, Vector3> cases[] = {{0, {-30, 0, 0}},  {90, {0, 0, 30}},   {-90, {0, 0, -30}},
                                               {180, {30, 0, 0}}, {-180, {30, 0, 0}}, {200, kZero}};
    for (const auto& [yaw, tilt] : cases)
        EXPECT_TRUE(Approximately(rotator->GetOffsetRotation(yaw), Euler(tilt))) << yaw;
}

} // namespace
} // namespace game
