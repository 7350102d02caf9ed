/*
 * Plays each skill card in a battle of its own and follows it from the card to the hero's skill
 * list, to a projectile that strikes an enemy, and to the effects its statuses leave. It then
 * draws the two higher tiers and expects each to change the skill's stats. At the end it unloads
 * the level and checks that no projectile survives.
 */
#include "attributes/values/Characteristics.h"
#include "battle/units/UnitAttributes.h"
#include "combat/damage/IDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/hits/AttackData.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/statuses/Status.h"
#include "economy/gacha/GachaController.h"
#include "motion/projectiles/Projectile.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

// One row of the table: the card's name without its tier, the hero who carries the skill, and the
// projectile's asset name without its folder.
struct Skill {
    std::string id;
    std::string hero;
    std::string projectile;
    std::vector<const Type*> marks; // that its statuses leave on a victim
};

/// Every number among the unit's stats.
std::vector<std::optional<float>> StatsOf(const Unit& unit)
{
    std::vector<std::optional<float>> stats;
    // One entry is kept per attribute, in the container's order, so comparing two results notices
    // an added attribute as well as a changed number.
    for (const std::shared_ptr<IAttribute>& attribute : unit.GetAttributes<CharacteristicsTag>())
        stats.push_back(NumberOf(attribute.get()));
    return stats;
}

TEST(Skills, EachCardGivesASkillThatHitsAWalkingEnemyAndEachTierImprovesIt)
{
    const Skill skills[] = {
        {"Fan Of Blades", "Katana Boy", "fan_of_blades", {}},
        {"Titan Spear", "Katana Boy", "titan_spear", {}},
        {"Chakram", "Kunai Girl", "chakram", {}},
        {"Poison Flask", "Kunai Girl", "poison_puddle", {&TypeOf<PoisonEffectAttribute>()}},
        {"Saw", "Kunai Girl", "saw", {&TypeOf<BleedingEffectAttribute>()}},
        {"Trap",
         "Cowboy Girl",
         "trap",
         {&TypeOf<TrappedDamageEffectAttribute>(), &TypeOf<TrappedSlowEffectAttribute>()}},
        {"Snow Storm", "Cowboy Girl", "snow_storm", {&TypeOf<FreezingEffectAttribute>()}},
    };
    for (const Skill& skill : skills) {
        SCOPED_TRACE(skill.id);
        // A new game per skill keeps cards and upgrades of one row from reaching the next.
        BattleGame game;
        game.LoadEmptyField();
        const Ref<Unit> hero = game.SpawnUnit(skill.hero, "B1");
        const Ref<GachaController> cards = game.Find<GachaController>();
        cards->ForceGacha(skill.id + " 1");
        // Bound by reference, so the wait below sees the list grow. The new skill is expected at
        // its end.
        const auto& carried = hero->GetAttribute<VariablesTag, SkillsListAttribute>()->Value();
        game.RunUntil([&] { return !carried.empty() && carried.back()->Id() == skill.id; }, "the skill");

        const Ref<Unit> enemy = game.SpawnEnemy("Slime");
        // The hero's normal shots hit this enemy too; the high health keeps them from killing it
        // before the skill strikes.
        enemy->GetAttribute<CharacteristicsTag, HealthAttribute>()->SetValue(10000);
        bool isStruck = false;
        enemy->GetComponent<IDamageReceiver>()->OnDamageReceived.Subscribe(enemy, [&](Ref<AttackData> hit) {
            // A hit may come without a provider, and its source may be no projectile; either
            // leaves the flag as it was.
            const Ref<IDamageProvider> provider = hit->GetValueOr<DynamicsTag, DamageSourceAttribute>();
            const Ref<Projectile> source = provider ? Cast<Projectile>(provider->Source()) : nullptr;
            // The asset name tells the skill's projectile from the hero's own shots. The flag is
            // only ever raised, so later hits of another kind cannot clear it.
            isStruck |= source && source->AssetGUID() == "projectiles/" + skill.projectile;
        });
        game.RunUntil([&] { return isStruck; }, "the skill to strike", 25);
        for (const Type* mark : skill.marks) {
            const auto isMark = [mark](const auto& effect) { return effect->GetType() == *mark; };
            EXPECT_TRUE(std::ranges::any_of(enemy->GetAttributes<EffectsTag>(), isMark)) << mark->Name();
        }

        for (const char* tier : {" 2", " 3"}) {
            // Taken anew for each tier, so tier 3 is compared with tier 2 and not with the first
            // card.
            const auto before = StatsOf(*carried.back());
            cards->ForceGacha(skill.id + tier);
            game.RunFrames(2);
            EXPECT_NE(StatsOf(*carried.back()), before) << tier;
        }

        // With the projectile still in flight, or stuck in its victim.
        game.UnloadLevel();
        game.RunSeconds(1);
        EXPECT_FALSE(game.Find<Projectile>());
    }
}

} // namespace
} // namespace game
