/*
 * Checks what a hit shows: the pop-up picture, the white flash, the flinch, and the weapon that a
 * dead unit drops. The tests strike a dummy and sample the result at once or after a few frames,
 * because much of this feedback starts or ends within the strike itself. Several switch an object
 * off and on in mid-effect, as pooling does, and expect nothing to be left over.
 */
#include "attributes/values/Characteristics.h"
#include "combat/effects/EffectAttributes.h"
#include "economy/pickups/ItemInstance.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "interface/effects/FloatingInstances.h"
#include "presentation/shading/PropertyBlockController.h"
#include "support/game/BattleTest.h"
#include "support/game/Strike.h"

namespace game {
namespace {

class HitFeedback : public BattleTest {
protected:
    HitFeedback() { LoadEmptyField(); }

    // The victim starts with 100 health, so a strike of 1 leaves 99 and a strike of 1000 kills.
    Ref<GameObject> AddVictim(const std::string& id) { return SpawnDummy({0, 0, 4}, 100, id)->GetGameObject(); }

    // Counts the objects named Picture that sit under an ImageInstance, since the name alone could
    // match something else. The second that runs after the count gives these pop-ups time to go
    // before the next strike.
    std::size_t PopUpsAfterAMoment()
    {
        RunFrames(3);
        const std::size_t count = std::ranges::count_if(FindAll("Picture"), [](Ref<GameObject> picture) {
            return !!picture->GetComponentInParent<ImageInstance>();
        });
        RunSeconds(1);
        return count;
    }
};

TEST_F(HitFeedback, APopUpShowsOnceHoweverTheUnitWasSwitched)
{
    const Ref<GameObject> slime = AddVictim("Slime");
    const Ref<GameObject> popUps = Find("Pop-ups");
    Strike(slime, 1);
    // A plain strike shows no picture; the ones below carry the critical attribute.
    EXPECT_EQ(PopUpsAfterAMoment(), 0);

    popUps->SetActive(false);
    popUps->SetActive(true);
    RunFrames(2);
    Strike<CriticalEffectAttribute>(slime, 1);
    EXPECT_EQ(PopUpsAfterAMoment(), 1) << "reused within a frame";

    popUps->SetActive(false);
    Strike<CriticalEffectAttribute>(slime, 1);
    // A strike in the very frame of the disabling still shows its picture. The next one comes more
    // than a second later and shows none.
    EXPECT_EQ(PopUpsAfterAMoment(), 1) << "in the frame of its disabling";
    Strike<CriticalEffectAttribute>(slime, 1);
    EXPECT_EQ(PopUpsAfterAMoment(), 0);

    popUps->SetActive(true);
    Strike<CriticalEffectAttribute, InstaKillAttribute>(slime, 1);
    RunFrames(3);
    // The strike is both critical and an instant kill, and the skull is what appears.
    EXPECT_EQ(Find<ImageInstance>()->GetImage()->GetSprite()->Address(), "icons/skull");
}

TEST_F(HitFeedback, AFlashFadesAndDoesNotOutliveItsUnit)
{
    const Ref<GameObject> slime = AddVictim("Slime");
    const auto whiteness = [renderer = slime->GetComponentInChildren<MeshRenderer>()] {
        return renderer->GetPropertyBlock().GetFloat(kWhiteness);
    };
    RunSeconds(0.3f);
    Strike(slime, 0);
    // A strike without damage does not flash. One with damage is bright before any frame has run.
    EXPECT_EQ(whiteness(), 0);
    Strike(slime, 1);
    EXPECT_GT(whiteness(), 0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(whiteness(), 0);

    // Takes five samples, one at the strike and one after each of four frames.
    const auto fadeOfAStrike = [&] {
        Strike(slime, 1);
        std::vector<float> fade{whiteness()};
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames();
            fade.push_back(whiteness());
        }
        return fade;
    };
    const std::vector<float> fresh = fadeOfAStrike();
    // The second series starts four frames after the first strike, when its flash is still fading.
    // Equal lists mean that the new flash neither adds to the old one nor is cut short by it. The
    // exact comparison needs frames of equal length.
    EXPECT_EQ(fadeOfAStrike(), fresh) << "a strike in mid-fade lights the flash anew";

    Strike(slime, 1);
    slime->SetActive(false);
    slime->SetActive(true);
    RunFrames();
    // The flash was at its brightest when the unit was switched off, and none of it may show on
    // the reused unit.
    EXPECT_EQ(whiteness(), 0);
}

TEST_F(HitFeedback, AFlashThatFailsIsLoggedAndTheHitGoesOn)
{
    const Ref<GameObject> slime = AddVictim("Slime");
    RunFrames();
    // Takes away the component the flash depends on, so that the flash fails while the strike has
    // still to do its damage.
    DestroyComponent(slime->GetComponent<PropertyBlockController>());
    RunFrames();
    EXPECT_NO_THROW(Strike(slime, 1));
    EXPECT_EQ((slime->GetComponent<Unit>()->GetAttribute<CharacteristicsTag, HealthAttribute>()->Value()), 99);
    EXPECT_FALSE(Logs().TakeErrors().empty());
}

TEST_F(HitFeedback, AFlinchEndsAtRestAndAKillEndsItAtOnce)
{
    for (const auto& [id, part] : {std::pair("Slime", "Lean"), {"Brute", "Lean/Recoil"}}) {
        SCOPED_TRACE(id);
        const Ref<GameObject> enemy = AddVictim(id);
        // Compares exactly, so the flinch has to end on the resting values and not merely near
        // them.
        const auto isAtRest = [moved = enemy->GetTransform()->Find(part)] {
            return moved->LocalScale() == kOne && moved->LocalPosition() == kZero;
        };
        Strike(enemy, 1);
        RunFrames(3);
        EXPECT_FALSE(isAtRest());
        // Strikes again in mid-flinch, which must not shift the position that the part returns to.
        Strike(enemy, 1);
        RunSeconds(0.5f);
        EXPECT_TRUE(isAtRest());

        Strike(enemy, 1);
        RunFrames(3);
        Strike(enemy, 1000);
        // No frame runs after the killing strike, so the part has to be put back within the strike
        // itself.
        EXPECT_TRUE(isAtRest());
    }
}

using DropWeapon = GameTest;

TEST_F(DropWeapon, ADeadUnitsWeaponTumblesAway)
{
    AddContent("test/drop.json", R"({"extends": "loot/drops#Decorative", "components": {"Rigidbody": {}}})");
    AddContent("configs/loot.json", R"({"type": "LootFactory", "_decorativeItemInstanceContract": "test/drop",
        "_defaultItemObjectContract": "loot/visuals#Parcel"})");
    Restart();
    const Ref<GameObject> guard = Build(R"({"extends": "samples/_guard", "components": {"DropWeaponHandler": {
        "_attributable": "/", "_transform": "/", "_spawnPoint": "/", "_force": 3, "_torque": 5}}})");
    guard->GetComponent<Unit>()->AddAttribute<EffectsTag, DeathAttribute>();

    const Ref<Rigidbody> weapon = WaitFor<ItemInstance>()->GetComponent<Rigidbody>();
    // The weapon appears before the push shows in its velocity, so the test waits for that as
    // well.
    RunUntil([&] { return weapon->Velocity().z != 0; }, "the push");
    // The guard was built without a rotation, and a _force of 3 gives a speed of about 3 along
    // negative z.
    EXPECT_NEAR(weapon->Velocity().z, -3, 0.1f);
    EXPECT_GT(Length(weapon->AngularVelocity()), 1);
}

} // namespace
} // namespace game
