/*
 * Checks how much health a blow costs once the provider's flags, the source's stats, the stored
 * passives and the receiver have had their say. AddSource builds an attacker with a base of 10
 * damage and SetPassives stores bonuses in the DataManager, which has to happen before the blow
 * they should affect. The tests then call ProvideDamage, or Collide for projectiles, and compare
 * the victim's health with its initial 100.
 */
#include "battle/passives/PassivesSkillsController.h"
#include "battle/units/UnitAttributes.h"
#include "combat/ArenaTest.h"
#include "combat/damage/ProjectileDamageProviders.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "engine/physics/Collider.h"
#include "presentation/destroyables/Destroyable.h"

namespace game {

namespace {

/// Notes how it was broken.
class TestVase : public Destroyable {
public:
    void Destroy(Vector3 push) override { force = push; }

    Vector3 force;
};

REGISTER_TYPES(TestVase);

class Damage : public ArenaTest {
protected:
    /// A source of 10 damage at the origin. The stats and the other components are JSON members that end in a comma.
    template <class Provider = SimpleDamageProvider>
    Ref<Provider> AddSource(std::string_view provider, std::string_view fields = "", std::string_view stats = "",
                            std::string_view others = "")
    {
        // Fills the slots in the order others, stats, provider, fields. Each fragment is followed
        // by another member, so without its trailing comma the JSON would not parse.
        return Build(fmt::format(R"({{ "components": {{ {}
            "AttributableSceneInstance": {{ "_attributes": {{ "CharacteristicsTag": {{ {} "DamageAttribute": 10 }} }} }},
            "{}": {{ {} "_attributable": "/" }} }} }})",
                                 others, stats, provider, fields))
            ->template GetComponent<Provider>();
    }

    Ref<ProjectileDamageProvider> AddShot(std::string_view provider, std::string_view stats = "")
    {
        // The detector is present but disabled, so hits come from Collide alone, at moments the
        // test picks. With _destroyOnHit set the shot can end, which IsSpent looks for.
        return AddSource<ProjectileDamageProvider>(
            provider, R"("_collisionDetector": ".", "_destroyOnHit": true,)", stats,
            R"("ProjectileRaycastCollisionDetector": { "enabled": false, "_attributable": "/" },)");
    }

    void SetPassives(std::string_view bonuses)
    {
        // Built inactive, as a mere holder of attributes. The key is the same each time, so a
        // later call swaps the passives.
        const Ref<GameObject> passives = Build(fmt::format(
            R"({{ "active": false, "components": {{ "PassivesSkillsController": {{ "_attributes": {{ "CharacteristicsTag": {{ {} }} }} }} }} }})",
            bonuses));
        Get<DataManager>().SetData<PassivesSkillsController>(PassivesSkillsController::kDataKey,
                                                             passives->GetComponent<PassivesSkillsController>());
    }

    static void Collide(Ref<ProjectileDamageProvider> shot, Ref<Unit> unit)
    {
        shot->HandleCollisionDetection({.collider = unit->GetComponent<Collider>()});
    }

    static bool IsSpent(Ref<IDamageProvider> shot)
    {
        return shot->Source()->ContainAttribute<EffectsTag, DeathAttribute>();
    }
};

// Flag sets for the fields of AddSource, each with the comma it needs. kSkill also names a parent
// unit, which decides whose skill boost counts.
constexpr std::string_view kHero = R"("_isHeroAutoAttack": true,)";
constexpr std::string_view kRage = R"("_isRageAttack": true,)";
constexpr std::string_view kSkill = R"("_isSkillAttack": true, "_parentUnitId": "Kunai Girl",)";

} // namespace

TEST_F(Damage, PassivesReachOnlyTheirKindOfAttack)
{
    struct Case {
        std::string_view flags, passives;
        float damage;
    };
    // Rows mix bonuses that count with ones that must not. Row two: 10 less 20% is 8, plus 50% for
    // the wave is 12, without the rage bonus. Row three: the crit doubles 10 and the first strike
    // adds half, giving 30. Row five: 10 × 1.5 × 2 is 30, and the 900 meant for another unit stays
    // out. Row six: 20 from the crit plus 10% is 22, as a first strike does not help a skill.
    const Case cases[] = {
        {"", R"("WaveHeroDamageAttribute": 50, "SkillDamageAttribute": 50)", 10},
        {kHero, R"("LessDamageAttribute": 20, "WaveHeroDamageAttribute": 50, "RageAttribute": 100)", 12},
        {kHero, R"("HeroAttackCritAttribute": 100, "FirstStrikeAttribute": 50, "SkillDamageAttribute": 50)", 30},
        {kRage, R"("RageAttribute": 100, "InstaKillAttribute": 100)", 20},
        {kSkill,
         R"("SkillDamageAttribute": 50, "KunaiGirlSkillBoostAttribute": 100, "KatanaBoySkillBoostAttribute": 900)", 30},
        {kSkill, R"("SkillAttackCritAttribute": 100, "WaveSkillDamageAttribute": 10, "FirstStrikeAttribute": 50)", 22},
    };
    for (const Case& test : cases) {
        SetPassives(test.passives);
        const Ref<Unit> victim = AddDummy();
        AddSource("SimpleDamageProvider", test.flags)->ProvideDamage(ReceiverOf(victim));
        EXPECT_EQ(100 - HealthOf(victim), test.damage) << test.flags << test.passives;
        EXPECT_FALSE(victim->IsDead());
    }
}

TEST_F(Damage, BossesAreSparedFirstStrikesAndInstantKills)
{
    SetPassives(R"("InstaKillAttribute": 100, "FirstStrikeAttribute": 100)");
    const auto hero =
        AddSource("SimpleDamageProvider", kHero, R"("CritChanceAttribute": 1, "CritMultiplierAttribute": 1.5,)");
    const Ref<Unit> slime = AddDummy();
    const Ref<Unit> boss = AddDummy();
    boss->AddAttribute<EffectsTag, BossEffectAttribute>();
    hero->ProvideDamage(ReceiverOf(slime));
    hero->ProvideDamage(ReceiverOf(boss));

    // Crit and first strike together would come to 10 × 1.5 × 2 = 30, so only the instant kill
    // explains the death of a unit with 100 health.
    EXPECT_TRUE(slime->IsDead());
    // The boss takes just the crit, 10 × 1.5 = 15; a first strike would have left 70.
    EXPECT_EQ(HealthOf(boss), 85);
    const auto hit = boss->GetValueOr<VariablesTag, LastAttackAttribute>();
    EXPECT_TRUE((hit->ContainAttribute<VariablesTag, CriticalEffectAttribute>()));
}

TEST_F(Damage, AHitSetsItsAmountOnTheDamageItHoldsOrOnOneItAdds)
{
    const auto fresh = Make<AttackData>();
    const auto tick = Make<AttackData>();
    tick->AddAttribute<DynamicsTag, TickDamageAttribute>();
    for (const auto& hit : {fresh, tick}) {
        // Setting 7 and then 3 must end in one attribute at 3 out of 3, not in two attributes or a
        // sum of 10.
        for (const float damage : {7.0f, 3.0f})
            hit->SetDamage(damage);
        const auto held = hit->GetAttributes<DynamicsTag, DamageAttribute>();
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0]->Value(), 3);
        EXPECT_EQ(held[0]->MaxValue(), 3);
    }
    EXPECT_TRUE((tick->ContainAttribute<DynamicsTag, TickDamageAttribute>()));
}

TEST_F(Damage, ItIsRoundedToEvenAndSparesTheImmortalAndTheDead)
{
    const Ref<Unit> unit = AddDummy();
    // Ties go to the even number: 2.5 counts as 2, 3.5 as 4 and 0.4 as 0, so 6 health is lost.
    // Rounding halves up would leave 93.
    for (const float damage : {2.5f, 3.5f, 0.4f})
        Hurt(unit, damage);
    EXPECT_EQ(HealthOf(unit), 94);

    unit->AddAttribute<EffectsTag, ImmortalEffectAttribute>();
    Hurt(unit, 50);
    unit->RemoveAttribute<EffectsTag, ImmortalEffectAttribute>();
    Hurt(unit, 94);
    EXPECT_TRUE(unit->IsDead());
    Hurt(unit, 10);
    EXPECT_EQ(HealthOf(unit), 0);
}

TEST_F(Damage, AnyAttackBreaksAPropAwayFromItselfWithOrWithoutPassives)
{
    for (const bool hasPassives : {false, true}) {
        // The vase has no Unit, so these passives find no health to work on, and the blow must
        // still reach Destroy.
        if (hasPassives)
            SetPassives(R"("InstaKillAttribute": 100, "FinishingStrikeAttribute": 100)");
        for (const std::string_view flags : {kHero, kSkill}) {
            const Ref<GameObject> vase = Build(R"({ "position": [2, 0, 0], "components": {
                "TestVase": {}, "DestroyableDamageReceiver": { "_forceStrength": 3 } } })");
            AddSource("SimpleDamageProvider", flags)->ProvideDamage(vase->GetComponent<IDamageReceiver>());
            // The vase stands at x = 2 and the source at the origin, so away means along +x, with
            // _forceStrength as the length.
            EXPECT_EQ(vase->GetComponent<TestVase>()->force, kRight * 3.0f);
        }
    }
}

TEST_F(Damage, ABreakableUnitLeavesItsPiecesBehindPushedAwayFromItsLastHit)
{
    const Ref<Unit> crate = Build(R"({ "extends": "test/dummy", "position": [2, 0, 0],
        "components": { "DestroyableDeathHandler": { "_attributable": "/", "_transform": "/", "_destroyable": "Pieces", "_forceStrength": 3 } },
        "children": { "Pieces": { "components": { "TestVase": {} } } } })")
                                ->GetComponent<Unit>();
    // Looked up before the blow, because the pieces leave the crate's hierarchy when it breaks.
    const Ref<TestVase> pieces = crate->GetTransform()->Find("Pieces")->GetComponent<TestVase>();
    AddSource("SimpleDamageProvider", kSkill)->ProvideDamage(ReceiverOf(crate));
    // Takes the remaining 90. This hit carries just an amount, yet the push must still point along
    // +x.
    Hurt(crate, 100);
    EXPECT_EQ(pieces->force, kRight * 3.0f);
    EXPECT_FALSE(pieces->GetTransform()->Parent());
}

TEST_F(Damage, APiercingShotStrikesEachColliderOnceAndEndsAfterItsLastPierce)
{
    // One pierce allows two victims: the first uses it up and the second ends the shot.
    const auto shot = AddShot("PierceProjectileDamageProvider", R"("PierceAmountAttribute": 1,)");
    const Ref<Unit> first = AddDummy();
    Collide(shot, first);
    // The same collider again may cost neither health nor a pierce.
    Collide(shot, first);
    EXPECT_EQ(HealthOf(first), 90);
    EXPECT_FALSE(IsSpent(shot));
    Collide(shot, AddDummy());
    EXPECT_TRUE(IsSpent(shot));
}

TEST_F(Damage, ARicochetSurvivesABounceAndPaysOutTheUnusedOnes)
{
    const auto shot = AddShot("RicochetProjectileDamageProvider", R"("RicochetAmountAttribute": 3,)");
    shot->Source()->AddAttribute<EffectsTag, WillRicochetAttribute>();
    Collide(shot, AddDummy());
    EXPECT_FALSE(IsSpent(shot));

    // With the amount at -3 the next hit must cost 30, three times the base of 10, and end the
    // shot.
    shot->Source()->GetAttribute<CharacteristicsTag, RicochetAmountAttribute>()->SetValue(-3, true);
    const Ref<Unit> last = AddDummy();
    Collide(shot, last);
    EXPECT_EQ(HealthOf(last), 70);
    EXPECT_TRUE(IsSpent(shot));
}

TEST_F(Damage, ChakramAndSpearStrikeTheSameVictimAgainAfterAPauseOrInTheirNextLife)
{
    for (const char* provider : {"ChakramDamageProvider", "TitanSpearDamageProvider"}) {
        const auto shot = AddShot(provider, R"("PercentDamageAttribute": 100,)");
        const Ref<Unit> victim = AddDummy();
        Collide(shot, victim);
        // Half a second is too short a pause, so the second contact costs nothing; the 1.1 seconds
        // further down are enough.
        RunSeconds(0.5f);
        Collide(shot, victim);
        EXPECT_EQ(HealthOf(victim), 90) << provider;

        // A new life must forget the earlier victim, so the next contact strikes at once: 90 to
        // 80, then 70 after the pause.
        Reuse(shot);
        Collide(shot, victim);
        RunSeconds(1.1f);
        Collide(shot, victim);
        EXPECT_EQ(HealthOf(victim), 70) << provider;
        EXPECT_FALSE(IsSpent(shot));
    }
}

TEST_F(Damage, LightningScalesEachHopAndRefusesOneWithoutAMultiplier)
{
    const auto chain = AddSource<LightningDamageProvider>("LightningDamageProvider",
                                                          R"("_hitDamageMultiplier": { "0": 1, "1": 0.5 },)");
    const Ref<Unit> victim = AddDummy();
    // Hop 0 costs 10 × 1 and hop 1 costs 10 × 0.5. Hop 2 has no entry, so it must deal nothing and
    // log an error.
    for (int hop = 0; hop < 3; ++hop)
        chain->ProvideDamage(ReceiverOf(victim), hop);
    EXPECT_EQ(HealthOf(victim), 85);
    EXPECT_TRUE(Logs().TakeError("hop 2"));
}

TEST_F(Damage, AreasStrikeThoseInsideOnTheirOwnSchedule)
{
    constexpr std::string_view kTrigger = R"("SphereCollider": { "_radius": 1, "_isTrigger": true },)";
    struct Case {
        std::string_view provider, fields, others;
        int strikes;
    };
    // With a tick every 0.5 seconds, 1.25 seconds hold strikes at 0, 0.5 and 1, hence 3. A delay
    // of 1 fits in once, a delay of 2 not at all.
    const Case cases[] = {
        {"TriggerDamageProvider", "", kTrigger, 1},
        {"TickableTriggerDamageProvider", "", kTrigger, 3},
        {"TickDamageProvider", R"("_transform": "/", "_radius": 1,)", "", 3},
        {"AutoDamageProvider", R"("_transform": "/", "_radius": 1, "_delay": 1,)", "", 1},
        {"AutoDamageProvider", R"("_transform": "/", "_radius": 1, "_delay": 2,)", "", 0},
    };
    const Ref<Unit> outside = AddDummy(3);
    for (const Case& test : cases) {
        // Victims of earlier rows stay on the field, so only the new one is read.
        const Ref<Unit> inside = AddDummy(1);
        const auto area =
            AddSource<Component>(test.provider, fmt::format(R"({} "_damagablesMask": "Enemy",)", test.fields),
                                 R"("TickRateAttribute": 0.5,)", test.others);
        RunSeconds(1.25f);
        area->GetGameObject()->SetActive(false);
        // Runs on to 2.25 seconds, past the delay of 2, to show that an area switched off drops
        // the strike it still had pending.
        RunSeconds(1);
        EXPECT_EQ(100 - HealthOf(inside), 10 * test.strikes) << test.provider << test.fields;
    }
    EXPECT_EQ(HealthOf(outside), 100);
}

} // namespace game
