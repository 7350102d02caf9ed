#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/devices/Device.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/statuses/StatusAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "support/game/FiringRange.h"

namespace game {
namespace {

class ProjectileSetup : public ::testing::Test, public FiringRange {
protected:
    Ref<Projectile> FireFrom(Ref<IAttributable> shooter, const std::string& id, Vector3 end)
    {
        return Await(Factory()->SpawnProjectile(id, shooter, kMuzzle, end, LookRotation(end - kMuzzle)));
    }

    /// Its mover has had a frame to turn the travel into a velocity, which keeps the heading.
    static float DegreesOff(Ref<Projectile> projectile, Vector3 heading)
    {
        return Angle(projectile->GetValueOr<VariablesTag, MoveDirectionAttribute>(), heading);
    }
};

TEST_F(ProjectileSetup, AShooterWithPartsMissingStillFiresAndLendsOnlyWhatItHas)
{
    const Ref<Unit> dummy = AddDummy({0, 0, 4});
    const Vector3 end = CenterOf(dummy);

    // A device that nobody holds gives no target and no statuses, but its own values all the same.
    const Ref<Device> unheld = Build(R"({"components": {"MapDevice": {"_attributes": {
        "CharacteristicsTag": {"DamageAttribute": 7}, "StatusesTag": {"BurningStatusAttribute": {}}}}}})")
                                   ->GetComponent<Device>();
    const Ref<Projectile> loose = FireFrom(unheld, "fireball", end);
    EXPECT_FALSE((loose->GetValueOr<VariablesTag, CombatTargetAttribute>()));
    EXPECT_FALSE((loose->ContainAttribute<StatusesTag, BurningStatusAttribute>()));
    EXPECT_EQ((loose->GetValueOr<CharacteristicsTag, DamageAttribute>()), 7);
    RunUntilAllAreBack();

    // An attacker that is gone counts as none: the shot is aimed from where it starts.
    const Ref<Unit> attacker = AddDummy({0, 0, -2});
    const Ref<Unit> shooter = AddShooter(R"("StatusesTag": {"BurningStatusAttribute": {}},
        "CharacteristicsTag": {"TickDamageAttribute": 1, "TickRateAttribute": 1, "DurationAttribute": 1})");
    shooter->GetAttribute<VariablesTag, AttackerAttribute>()->SetValue(attacker->GetComponent<CombatTarget>());
    const Vector3 behind{0, 0.5f, -1};
    EXPECT_LT(DegreesOff(FireFrom(shooter, "bullet", behind), behind - CenterOf(attacker)), 0.1f);
    RunUntilAllAreBack();
    Destroy(attacker->GetGameObject());
    EXPECT_LT(DegreesOff(FireFrom(shooter, "bullet", behind), behind - kMuzzle), 0.1f);
    RunUntilAllAreBack();

    // A status without its prototype is lent as it is and inflicts nothing.
    shooter->GetAttribute<StatusesTag, BurningStatusAttribute>()->SetValue(nullptr);
    const float before = DamageTaken(dummy);
    Fire("fireball", shooter, dummy);
    RunUntilAllAreBack();
    EXPECT_GT(DamageTaken(dummy), before);
    EXPECT_TRUE(Logs().TakeErrors().empty());
}

} // namespace
} // namespace game
