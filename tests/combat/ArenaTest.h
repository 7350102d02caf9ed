/*
 * Registers a dummy template and gives combat tests the helpers to place copies of it, wound them
 * and read what is left. Damage goes in through the unit's IDamageReceiver and shows up in its
 * HealthAttribute, which starts at 100, so a test can read a hit as the drop from 100.
 */
#pragma once

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/damage/DamageReceivers.h"
#include "combat/targets/CombatTarget.h"
#include "support/game/GameTest.h"

namespace game {

/// An empty field on which to stand dummies that can be aimed at, hurt and killed.
class ArenaTest : public GameTest {
protected:
    ArenaTest()
    {
        // Has to come before AddDummy, whose objects extend this template. GoogleTest builds a new
        // fixture per test, so each one registers it afresh.
        AddContent("test/dummy.json", R"({
          "layer": "Enemy", "model": "models/enemies/slime",
          "components": {
            "Unit": { "_attributes": {
              "ParametersTag": { "AttackerAttribute": "/", "DamageReceiverAttribute": "/", "OperationsControllerAttribute": "/" },
              "CharacteristicsTag": { "HealthAttribute": { "_value": 100, "_maxValue": 100 }, "MovementSpeedAttribute": 2 } } },
            "OperationsController": { "_attributable": "/", "_isInitializeOnEnable": true, "_attributeControllers": ["MovementSpeedAttribute"] },
            "SphereCollider": {},
            "CombatTarget": { "_attributable": "/", "_transform": "/", "_center": "/", "_radius": 0.5, "_damageReceiver": "/", "_renderer": "/" },
            "SimpleDamageReceiver": { "_attributable": "/" },
            "HealthAttributeHandler": { "_attributable": "/" } } })");
    }

    /// The extra components are JSON members.
    Ref<Unit> AddDummy(float x = 0, std::string_view components = "")
    {
        // Doubled braces are fmt's escape for literal ones. The extra members stand last in their
        // object, so they take no trailing comma.
        return Build(fmt::format(R"({{ "extends": "test/dummy", "position": [{}, 0, 0], "components": {{ {} }} }})", x,
                                 components))
            ->GetComponent<Unit>();
    }

    static float HealthOf(Ref<Unit> unit) { return unit->GetValueOr<CharacteristicsTag, HealthAttribute>(); }
    static Ref<CombatTarget> BodyOf(Ref<Unit> unit) { return unit->GetComponent<CombatTarget>(); }
    static Ref<IDamageReceiver> ReceiverOf(Ref<Unit> unit) { return unit->GetComponent<IDamageReceiver>(); }

    static void Hurt(Ref<Unit> unit, float damage)
    {
        // Nothing but the amount is set on this hit.
        const auto hit = Make<AttackData>();
        hit->SetDamage(damage);
        ReceiverOf(unit)->ReceiveDamage(hit);
    }

    /// What a pool does between two lives.
    static void Reuse(Ref<Component> part)
    {
        part->GetGameObject()->SetActive(false);
        part->GetGameObject()->SetActive(true);
    }
};

} // namespace game
