/*
 * Sets up a bare field and fires projectiles at dummies on it. The constructor builds the camera
 * and ground and registers the dummy and shooter templates, from which `AddDummy` and `AddShooter`
 * make their units. `Fire` then aims a shooter at a dummy and spawns the projectile, and
 * `DamageTaken` reads the effect from the dummy's health.
 */
#include "support/game/FiringRange.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

FiringRange::FiringRange()
{
    // The ground box is 1 high and centred at -0.5, so its top lies at height 0.
    Build(R"({"children": {
        "Camera": {"extends": "cameras/field", "components": {
            "Camera": {"_main": true, "_backgroundColor": "#8ccb68"},
            "CameraProvider": {"_id": "Main Camera", "_object": "."}}},
        "Ground": {"layer": "Ground", "components": {"BoxCollider": {"_size": [60, 1, 60], "_center": [0, -0.5, 0]}}}}})");

    AddContent("test/dummy.json", R"({"layer": "Enemy", "model": "models/enemies/slime", "scale": 0.8,
        "components": {
            "Unit": {"_attributes": {
                "ParametersTag": {"AttackerAttribute": "/", "DamageReceiverAttribute": "/"},
                "CharacteristicsTag": {"HealthAttribute": {"_value": 1000, "_maxValue": 1000}},
                "VariablesTag": {"LastAttackAttribute": {}}}},
            "SphereCollider": {"_radius": 0.55, "_center": [0, 0.5, 0]},
            "SimpleDamageReceiver": {"_attributable": "/"},
            "CombatTarget": {"_attributable": "/", "_transform": "/", "_center": "Center", "_radius": 0.45,
                             "_damageReceiver": "/", "_renderer": "/"}},
        "children": {"Center": {"position": [0, 0.5, 0]}}})");

    AddContent("test/shooter.json", R"({"components": {"Unit": {"_attributes": {
        "CharacteristicsTag": {"DamageAttribute": 10, "RicochetAmountAttribute": {"_value": 2, "_maxValue": 99}},
        "VariablesTag": {"CombatTargetAttribute": {}, "AttackerAttribute": {}}}}}})");
}

Ref<Unit> FiringRange::AddDummy(Vector3 position)
{
    const Ref<GameObject> dummy = Instantiate("test/dummy");
    dummy->GetTransform()->SetPosition(position);
    return dummy->GetComponent<Unit>();
}

// The text goes between the braces of `_attributes`, so it is written as members without outer
// braces, such as "CharacteristicsTag": {"DamageAttribute": 25}.
Ref<Unit> FiringRange::AddShooter(const std::string& attributes)
{
    return Build(R"({"extends": "test/shooter", "components": {"Unit": {"_attributes": {)" + attributes + "}}}}")
        ->GetComponent<Unit>();
}

Ref<Projectile> FiringRange::Fire(const std::string& id, Ref<Unit> shooter, Ref<Unit> target, Vector3 start)
{
    // The aim is set before the projectile exists, so it is in place from the first step. A
    // shooter whose bag lacks the attribute still fires, towards the same point.
    if (const auto aim = shooter->GetAttribute<VariablesTag, CombatTargetAttribute>())
        aim->SetValue(target->GetComponent<CombatTarget>());
    const Vector3 end = CenterOf(target);
    return Await(Factory()->SpawnProjectile(id, shooter, start, end, LookRotation(end - start)));
}

void FiringRange::RunUntilAllAreBack()
{
    RunUntil([this] { return !Find<Projectile>(); }, "every projectile to be back in its pool", 12);
}

Ref<ProjectilesFactory> FiringRange::Factory() const
{
    return Get<FactoriesManager>().GetFactory<ProjectilesFactory>();
}

// A dummy at 970 of 1000 has taken 30. This is the present gap, not a sum of hits, so healing
// lowers it.
float FiringRange::DamageTaken(Ref<Unit> dummy)
{
    const auto health = dummy->GetAttribute<CharacteristicsTag, HealthAttribute>();
    return health->MaxValue() - health->Value();
}

Vector3 FiringRange::CenterOf(Ref<Unit> dummy)
{
    return dummy->GetComponent<CombatTarget>()->CenterPosition();
}

} // namespace game
