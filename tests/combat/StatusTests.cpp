/*
 * Inflicts burning and freezing on a dummy and checks ticks, slowdown, particles and outline as
 * time passes. A status takes its parameters from a temporary owner, travels inside a hit and
 * reaches the unit through its damage receiver, which hands it to the statuses controller. The
 * expected values rest on a dummy with 100 health and a speed of 2.
 */
#include "combat/ArenaTest.h"
#include "combat/statuses/StatusAttributes.h"
#include "combat/statuses/StatusesController.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

namespace {

class Statuses : public ArenaTest {
protected:
    template <class Attribute>
    void Inflict(const IAttributable& owner, float damage = 0)
    {
        const auto attribute = Make<Attribute>();
        // The status reads its numbers from the owner here, before the hit is delivered; without
        // this step it would not carry the damage and duration set by the caller.
        attribute->GetStatus()->GetStatusParameters(owner);
        const auto hit = Make<AttackData>();
        // The default of zero leaves the status as the only source of damage.
        hit->SetDamage(damage);
        hit->AddAttribute(StatusesTag(), attribute);
        ReceiverOf(_unit)->ReceiveDamage(hit);
    }

    /// A tick each second.
    void Burn(float tickDamage, float duration, float hitDamage = 0)
    {
        AttributableContainer owner;
        owner.GetOrAddAttribute<CharacteristicsTag, TickDamageAttribute>()->SetValue(tickDamage);
        owner.GetOrAddAttribute<CharacteristicsTag, DurationAttribute>()->SetValue(duration);
        owner.GetOrAddAttribute<CharacteristicsTag, TickRateAttribute>()->SetValue(1);
        Inflict<BurningStatusAttribute>(owner, hitDamage);
    }

    void Freeze(float percent, float seconds)
    {
        AttributableContainer owner;
        owner.GetOrAddAttribute<CharacteristicsTag, SlowdownAttribute>()->SetValue(percent);
        owner.GetOrAddAttribute<CharacteristicsTag, SlowdownTimeAttribute>()->SetValue(seconds);
        Inflict<FreezingStatusAttribute>(owner);
    }

    bool Shows(std::string_view particles) const { return Find<ParticleSystem>(particles)->IsPlaying(); }
    bool IsBurning() const { return _unit->ContainAttribute<EffectsTag, BurningEffectAttribute>(); }
    float Speed() const { return _unit->GetValueOr<CharacteristicsTag, MovementSpeedAttribute>(); }

    // Built anew for each test as a member initializer. Only burning has an outline material,
    // while both statuses have particles.
    Ref<Unit> _unit = Build(R"({
      "extends": "test/dummy",
      "components": {
        "StatusesController": { "_unit": "/", "_renderer": "/",
          "_statusEffectParticles": { "BurningStatus": "Burning", "FreezingStatus": "Freezing" },
          "_statusEffectMaterials": { "BurningStatus": "materials/status_outlines#Burning" } },
        "StatusesReceiver": { "_statusesController": "/", "_damageReceiver": "/" } },
      "children": { "Statuses": { "extends": "effects/statuses" } } })")
                          ->GetComponent<Unit>();
};

} // namespace

TEST_F(Statuses, BurningTicksForItsDurationAndTheLatestStatusShows)
{
    const Ref<Renderer> body = BodyOf(_unit)->GetRenderer();
    const auto plainOutline = body->SharedMaterial(1);
    Burn(10, 3.5f);
    // The first tick falls at once, before any time has run: 100 - 10 = 90.
    EXPECT_EQ(HealthOf(_unit), 90);
    EXPECT_NE(body->SharedMaterial(1), plainOutline);

    Freeze(30, 1);
    // Both statuses are active, but only the later one shows its particles. Burning returns once
    // the one-second freeze has run out.
    EXPECT_TRUE(Shows("Freezing") && !Shows("Burning"));
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows("Burning") && !Shows("Freezing"));

    RunSeconds(4);
    // A duration of 3.5 allows ticks at 0, 1, 2 and 3 seconds, so 100 - 4 × 10 = 60.
    EXPECT_EQ(HealthOf(_unit), 60);
    EXPECT_FALSE(IsBurning() || Shows("Burning"));
    EXPECT_EQ(body->SharedMaterial(1), plainOutline);
}

TEST_F(Statuses, AStreamOfHitsLeavesTheFlamesOfTheirStatusBurning)
{
    Burn(1, 5);
    RunSeconds(0.5f);
    const Ref<ParticleSystem> flames = Find<ParticleSystem>("Burning");
    const std::size_t alight = flames->ParticleCount();
    // Without live particles the comparison below would hold for an effect that never played.
    ASSERT_GT(alight, 0u);
    Burn(1, 5);
    // No frame runs between the two readings, so a restart of the effect would show as a changed
    // count.
    EXPECT_EQ(flames->ParticleCount(), alight);
}

TEST_F(Statuses, TheStrongestSlowCountsUntilItRunsOut)
{
    Freeze(25, 2);
    // The slows do not add up. At 0.5 seconds the 50 percent one rules (2 × 0.5 = 1), at 1.5 it
    // has ended and 25 percent remains (2 × 0.75 = 1.5), and at 2.1 both are over.
    Freeze(50, 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Speed(), 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Speed(), 2);
    EXPECT_FALSE((_unit->ContainAttribute<EffectsTag, FreezingEffectAttribute>()));
}

TEST_F(Statuses, OneThatEndsAtOnceLeavesNothingBehind)
{
    struct Case {
        const char* name;
        float tickDamage, duration, hitDamage;
    };
    for (const Case& test :
         {Case{"no duration", 10, 0, 0}, Case{"lethal first tick", 100, 3, 0}, Case{"killing hit", 10, 3, 100}}) {
        Burn(test.tickDamage, test.duration, test.hitDamage);
        EXPECT_FALSE(IsBurning() || Shows("Burning")) << test.name;
        // Two of the cases kill the unit, so it is made ready again and its effects are cleared
        // before the next one.
        Reuse(_unit);
        _unit->RemoveAttributesAlloc<EffectsTag>();
    }
}

TEST_F(Statuses, ALongOneOutlivesALaterShortOneAndCanStillBeStopped)
{
    Burn(10, 8);
    Burn(1, 1);
    RunSeconds(1.5f);
    // Both burns tick at once (10 + 1), and after a second only the long one ticks again: 100 - 11
    // - 10 = 79.
    EXPECT_EQ(HealthOf(_unit), 79);
    EXPECT_TRUE(IsBurning());

    _unit->GetComponent<StatusesController>()->StopStatuses();
    // The long burn had over six seconds left, so unchanged health after three more shows that it
    // was really stopped.
    RunSeconds(3);
    EXPECT_EQ(HealthOf(_unit), 79);
    EXPECT_FALSE(IsBurning());
}

} // namespace game
