/*
 * Kills dummies that carry a death handler and checks what the handler does, some of them after
 * the unit has been reused. The first four tests attach the handler as JSON, call Hurt for at
 * least the full 100 health, let seconds or frames pass and then look at the scene. The last one
 * has no unit and follows a pooled effect through its lives.
 */
#include "battle/events/GameEvents.h"
#include "combat/ArenaTest.h"
#include "economy/gacha/Categories.h"
#include "economy/pickups/ItemInstance.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "frame/events/EventsManager.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/effects/VFXFactory.h"
#include "presentation/effects/VFXInstance.h"

namespace game {

using Deaths = ArenaTest;

TEST_F(Deaths, AUnitIsReleasedAfterItsDeathButNeverInItsNextLife)
{
    const Ref<Unit> unit = AddDummy(0, R"("DeathAttributeHandler": {
        "_attributable": "/", "_releaseOnDeath": true, "_releaseTime": 1, "_colliders": ["/"] })");
    int releases = 0;
    unit->OnReleased.Subscribe(unit, [&releases] { ++releases; });

    Hurt(unit, 110);
    EXPECT_FALSE(unit->GetComponent<Collider>()->IsEnabled());
    RunSeconds(0.5f);
    Reuse(unit);
    // Discards whatever the reuse itself raised. The release due 1 second after the first death
    // falls inside the wait below, which ends at 1.5, and must not fire.
    releases = 0;
    RunSeconds(1);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(HealthOf(unit), 100);
    EXPECT_FALSE(unit->IsDead());
    EXPECT_TRUE(unit->GetComponent<Collider>()->IsEnabled());

    Hurt(unit, 100);
    RunSeconds(1.1f);
    EXPECT_EQ(releases, 1);
    // The lambda refers to the local counter, which is gone once the test body ends, so it must
    // not stay subscribed.
    unit->OnReleased.Clear();
}

TEST_F(Deaths, ARewardDropsPieceByPiece)
{
    const Ref<Unit> unit = AddDummy(0, R"("DeathAttributeHandler": { "_attributable": "/" })");
    unit->AddAttribute<VariablesTag, RewardAttribute>(Make<ItemReward>("Coins", 3));
    Hurt(unit, 100);
    RunFrames(8);
    EXPECT_EQ(GetSystem<Scenes>().FindComponents<ItemInstance>().size(), 3u);
}

TEST_F(Deaths, AMimicOpensAMysteryDrawThenShrinksAndComesBackWhole)
{
    const Ref<Unit> mimic = AddDummy(0, R"("RotationConstraint": {}, "MimicDeathAttributeHandler": {
        "_attributable": "/", "_transform": "Body", "_rotationLock": "/", "_delayDuration": 1, "_hideDuration": 1 })");
    int draws = 0;
    Get<EventsManager>().Subscribe<OpenGachaRequestEvent>(mimic, [&draws](const OpenGachaRequestEvent& request) {
        draws += Is<MysteryCategory>(request.specificRarity);
    });
    const Ref<Transform> body = mimic->GetTransform()->Find("Body");

    Hurt(mimic, 100);
    // Still inside the delay of 1 second. By 1.5 the draw has been requested and the body is
    // partway through its 1 second of shrinking.
    RunSeconds(0.7f);
    EXPECT_EQ(draws, 0);
    RunSeconds(0.8f);
    EXPECT_EQ(draws, 1);
    EXPECT_LT(body->LocalScale().x, 1);

    Reuse(mimic);
    // Runs past second 2, when the interrupted shrink would have ended, to show that it does not
    // go on in the new life.
    RunSeconds(1);
    EXPECT_EQ(body->LocalScale(), kOne);
}

TEST_F(Deaths, ASlimeBurstsInTheColoursItsTemplateGives)
{
    // Four different colours make a mixed-up pair visible. Field and part names differ: _decal
    // colours Stain and _flashParticle colours Drops.
    const Ref<Unit> slime = AddDummy(0, R"("SlimeDeathVFXHandler": {
        "_attributable": "/", "_spawnPoint": "/", "_vfxContracts": ["effects/deaths#Slime"],
        "_cloud": "#ff0000", "_decal": "#00ff00", "_spark": "#0000ff", "_flashParticle": "#ffff00" })");
    Hurt(slime, 100);
    RunFrames(3);

    const auto bursts = GetSystem<Scenes>().FindComponents<DeathVFXInstance>();
    ASSERT_EQ(bursts.size(), 1u);
    const auto colorOf = [&](std::string_view part) {
        return bursts[0]->GetTransform()->Find(part)->GetComponent<ParticleSystem>()->StartColor();
    };
    EXPECT_EQ(colorOf("Cloud"), Color::Red());
    EXPECT_EQ(colorOf("Stain"), Color::Green());
    EXPECT_EQ(colorOf("Sparks"), Color::Blue());
    EXPECT_EQ(colorOf("Drops"), Color::Yellow());
}

TEST_F(Deaths, AFinishedEffectGoesBackToItsPoolAndPlaysAgain)
{
    const Ref<VFXFactory> factory = Get<FactoriesManager>().GetFactory<VFXFactory>();
    const Ref<VFXInstance> effect = Await(factory->SpawnVFX("Smoke Poof", kZero));
    // The spawn that ends a pass starts the next life and must return the same object, so the
    // second pass shows that a reused effect also plays and finishes.
    for (int life = 0; life < 2; ++life) {
        RunSeconds(0.2f);
        EXPECT_TRUE(effect->IsActiveAndEnabled());
        RunSeconds(1);
        EXPECT_FALSE(effect->IsActiveAndEnabled());
        EXPECT_EQ(Await(factory->SpawnVFX("Smoke Poof", kZero)), effect);
    }
    EXPECT_FALSE(Await(factory->SpawnVFX("No Such Effect", kZero)));
}

} // namespace game
