/*
 * Drives guns, throwables, a blade and a flashlight for the unit that holds them, then checks gear
 * and attack speed bonuses on units of their own. A test writes a target, a weapon id or a command
 * such as UseEffectAttribute on the holder, and the holder's handlers carry it to the device in
 * DeviceAttribute. Weapons requested by id arrive later, so tests wait before reading them. Other
 * devices are built from JSON and activated or put in hand directly.
 */
#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/devices/Device.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "economy/equipment/EquipmentHandlers.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "motion/projectiles/Projectile.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

// The target, device and skill attributes exist from the start, though empty, because the tests
// fetch them and use the result without a check.
constexpr char kHolder[] = R"({
    "components": {
        "Unit": {"_attributes": {
            "VariablesTag": {"CombatTargetAttribute": {}, "DeviceAttribute": {}, "ActiveSkillsAttribute": {}},
            "EquipmentsTag": {"MainWeaponAttribute": ""}}},
        "DeviceAttributeHandler": {"_attributable": "/"},
        "UseAttributeHandler": {"_attributable": "/"},
        "RefreshAttributeHandler": {"_attributable": "/"},
        "MainWeaponHandler": {"_attributable": "/", "_weaponContainer": "Hand"},
        "ActiveSkillsHandler": {"_attributable": "/", "_skillsContainer": "Belt"}},
    "children": {"Hand": {}, "Belt": {}}})";

constexpr char kDummy[] = R"({
    "layer": "Enemy",
    "components": {
        "Unit": {},
        "SphereCollider": {"_radius": 0.1},
        "CombatTarget": {"_attributable": "/", "_transform": "/", "_center": "/"}}})";

// A format string whose one slot takes the device type. The reach of 10 and the reload of 3
// seconds are what the distances and waits of the throwable tests build on.
constexpr char kThrowable[] = R"({{
    "components": {{
        "{}": {{"_attributes": {{
            "CharacteristicsTag": {{"AttackDistanceAttribute": 10, "ReloadTimeAttribute": 3}},
            "ParametersTag": {{"ItemAttribute": "Blaster", "SpawnPointAttribute": "/"}}}}}},
        "ThrowableSkillUseHandler": {{"_attributable": "/", "_targetsMask": "Enemy"}}}}}})";

class Devices : public GameTest {
protected:
    Ref<CombatTarget> PlaceDummy(Vector3 position)
    {
        const Ref<GameObject> dummy = Build(kDummy);
        dummy->GetTransform()->SetPosition(position);
        return dummy->GetComponent<CombatTarget>();
    }

    void AimAt(Ref<CombatTarget> target)
    {
        _holder->GetAttribute<VariablesTag, CombatTargetAttribute>()->SetValue(target);
    }
    void Equip(const std::string& id) { _holder->GetAttribute<EquipmentsTag, MainWeaponAttribute>()->SetValue(id); }
    Ref<Device> Held() const { return _holder->GetValueOr<VariablesTag, DeviceAttribute>(); }
    std::size_t CountDevices() const { return _holder->GetComponentsInChildren<Device>().size(); }

    Ref<Device> TakeBlaster()
    {
        Equip("Blaster");
        // The wait ends on any held device, so an old weapon has to be put away first.
        RunUntil([&] { return Held() != nullptr; });
        return Held();
    }

    /// Hands the holder a throwable, whose throws are counted.
    Ref<Device> TakeThrowable(std::string_view kind)
    {
        const Ref<Device> device = Build(fmt::format(kThrowable, kind))->GetComponent<Device>();
        // Subscribed before Activate, so that a throw made while activating would count too. What
        // is counted is a UseEffectAttribute added to the device, not a projectile in flight.
        device->OnAttributeAdded.Subscribe(
            device, [this](Tag, IAttribute& added) { _throws += Is<UseEffectAttribute>(&added); });
        // Activated on the holder but not set as its DeviceAttribute, which leaves the hand free
        // for a gun.
        device->Activate(_holder);
        return device;
    }

    Ref<Unit> _holder = Build(kHolder)->GetComponent<Unit>();
    int _throws = 0;
};

TEST_F(Devices, AGunEmptiesItsMagazineAtItsAttackRateAndReloads)
{
    const Ref<Device> gun = TakeBlaster();
    const auto magazine = gun->GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>();
    const int rounds = magazine->MaxValue();

    _holder->AddAttribute<EffectsTag, UseEffectAttribute>();
    EXPECT_EQ(magazine->Value(), rounds) << "nothing is spent without a target";

    AimAt(PlaceDummy({0, 0, 30}));
    const double start = Time::Elapsed();
    RunUntil([&] {
        // The command is repeated on each check, so the gun's own rate sets the pace.
        _holder->AddAttribute<EffectsTag, UseEffectAttribute>();
        return gun->ContainAttribute<EffectsTag, ReloadRequiredAttribute>();
    });
    const float rate = gun->GetValueOr<CharacteristicsTag, AttackRateAttribute>();
    // The first shot comes at once, so n rounds span n - 1 pauses: 6 rounds at 0.5 would take 2.5
    // seconds. The rate is thus seconds per shot, not shots per second. Two frames of slack are
    // allowed per round.
    EXPECT_NEAR(Time::Elapsed() - start, (rounds - 1) * rate, rounds * 2 * kFrame);

    _holder->AddAttribute<EffectsTag, RefreshEffectAttribute>();
    // Stops 0.1 seconds short of the reload's end, where the magazine must still be empty, with no
    // rounds trickling in.
    RunSeconds(gun->GetValueOr<CharacteristicsTag, ReloadTimeAttribute>() - 0.1f);
    EXPECT_EQ(magazine->Value(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(magazine->Value(), rounds);
}

TEST_F(Devices, ACommandWithoutADeviceIsDropped)
{
    _holder->AddAttribute<EffectsTag, UseEffectAttribute>();
    EXPECT_THAT(Logs().TakeErrors(), testing::ElementsAre("Device does not exist!"));
    EXPECT_FALSE((_holder->ContainAttribute<EffectsTag, UseEffectAttribute>()));
}

TEST_F(Devices, OnlyTheLatestWeaponOfAnEnabledHandlerIsKept)
{
    // Three requests without a frame in between: just the last may be honoured, so one Blaster and
    // not two. The next round ends without a weapon, so the Blaster requested in the middle must
    // not turn up.
    for (const char* id : {"Blaster", "", "Blaster"})
        Equip(id);
    RunSeconds(0.5f);
    EXPECT_EQ(CountDevices(), 1u);
    EXPECT_EQ(Held()->Owner(), _holder);

    for (const char* id : {"", "Blaster", ""})
        Equip(id);
    RunSeconds(0.5f);
    EXPECT_EQ(CountDevices(), 0u);

    Equip("Blaster");
    // Switched off with a weapon still on its way, which may not be handed over. Enabling the
    // holder again must fetch the one its attribute names.
    _holder->GetGameObject()->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(Held());
    _holder->GetGameObject()->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(CountDevices(), 1u);
}

TEST_F(Devices, LateAndDuplicateSkillDevicesAreReleased)
{
    const auto skills = _holder->GetAttribute<VariablesTag, ActiveSkillsAttribute>();
    skills->Add("Blaster");
    // Removed before any frame has run, so a device that arrives afterwards is no longer wanted
    // and must go.
    skills->Remove("Blaster");
    RunSeconds(0.5f);
    EXPECT_EQ(CountDevices(), 0u);

    skills->Add("Blaster");
    skills->Add("Blaster");
    // The repeated id must not yield a second device, and Coins yields none, hence a count of 1.
    skills->Add("Coins");
    RunSeconds(0.5f);
    EXPECT_EQ(CountDevices(), 1u);

    skills->Remove("Coins");
    skills->Remove("Blaster");
    EXPECT_EQ(CountDevices(), 0u);
}

TEST_F(Devices, AGrenadeFollowsTheReloadsOfAWeaponThatArrivesLater)
{
    const Ref<Device> grenade = TakeThrowable("GrenadeDevice");
    const Ref<Device> gun = TakeBlaster();
    const Ref<CombatTarget> near = PlaceDummy({0, 0, 2});
    const Ref<CombatTarget> far = PlaceDummy({6, 0, 0});

    // A reload without a target is lost for the grenade: aiming once it is over must not make up
    // for it.
    gun->Refresh();
    RunSeconds(3);
    AimAt(near);
    RunFrames(3);
    EXPECT_EQ(_throws, 0) << "the reload ended before there was a target";

    gun->Refresh();
    EXPECT_EQ(_throws, 1);
    // The holder aims at the dummy 2 away, yet the throw ends at the one 6 away: the grenade picks
    // its own target within its reach of 10, here the farther one.
    EXPECT_EQ((WaitFor<Projectile>()->GetValueOr<VariablesTag, EndPositionAttribute>()), far->Position());

    Equip("");
    grenade->Deactivate();
    TakeBlaster()->Refresh();
    EXPECT_EQ(_throws, 1);
}

TEST_F(Devices, AMolotovThatHasWaitedIsThrownAtOnceAndThenAtItsOwnPace)
{
    TakeThrowable("MolotovDevice");
    // Longer than the reload of 3, so the molotov is ready before there is a target. After the
    // first throw, 6.2 seconds hold two more reloads, which makes 3 throws.
    RunSeconds(4);
    AimAt(PlaceDummy({0, 0, 30}));
    RunFrames();
    EXPECT_EQ(_throws, 1);
    RunSeconds(6.2f);
    EXPECT_EQ(_throws, 3);
}

TEST_F(Devices, ATemplateMayGiveAThrowItsOwnStartAndAGunItsOwnMagazine)
{
    // The spawn point attribute names the device itself and the handler's own field names Hand at
    // z = 20; the field must win. From there the target at 25 is 5 away, within the reach of 10.
    const Ref<Device> molotov = Build(R"({"components": {
        "MolotovDevice": {"_attributes": {
            "CharacteristicsTag": {"AttackDistanceAttribute": 10, "ReloadTimeAttribute": 1},
            "ParametersTag": {"ItemAttribute": "Blaster", "SpawnPointAttribute": "/"}}},
        "ThrowableSkillUseHandler": {"_attributable": "/", "_targetsMask": "Enemy", "_spawnPointAttribute": "Hand"}},
        "children": {"Hand": {"position": [0, 0, 20]}}})")
                                    ->GetComponent<Device>();
    molotov->Activate(_holder);
    AimAt(PlaceDummy({0, 0, 25}));
    RunSeconds(1.1f);
    EXPECT_NEAR((WaitFor<Projectile>()->GetValueOr<VariablesTag, StartPositionAttribute>().z), 20, 0.01f)
        << "out of the device's own reach, but in that of the hand";

    // There are two magazines, one with 5 rounds among the attributes and an empty one on the
    // component, which must win. The holder still has its target, so the lack of one cannot
    // explain the missing shot.
    const Ref<Device> gun = Build(R"({"components": {"RangedWeaponDevice": {
        "_attributes": {"CharacteristicsTag": {"MagazineCapacityAttribute": {"_value": 5, "_maxValue": 5}}},
        "_magazineCapacityAttribute": {}}}})")
                                ->GetComponent<Device>();
    gun->Activate(_holder);
    gun->Use();
    EXPECT_FALSE((gun->ContainAttribute<EffectsTag, ShootEffectAttribute>())) << "its own magazine is empty";
}

TEST_F(Devices, ABladePausesForItsSwingAndThenItsReload)
{
    const Ref<Device> blade = Build(R"({"components": {
        "MeleeWeaponDevice": {"_attributes": {"CharacteristicsTag": {"ReloadTimeAttribute": 1}}},
        "AttackAttributeHandler": {"_attributable": "/", "_attackDuration": 0.3},
        "ReloadAttributeHandler": {"_attributable": "/"}}})")
                                  ->GetComponent<Device>();
    _holder->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(blade);
    const auto isSwingingAfter = [&](float seconds) {
        RunSeconds(seconds);
        blade->Use();
        return blade->ContainAttribute<EffectsTag, AttackEffectAttribute>();
    };

    EXPECT_TRUE(isSwingingAfter(0));
    blade->Refresh();
    // The swing of 0.3 seconds is over but the reload of 1 still runs, so this use is refused. The
    // next comes at 1.1 and is accepted.
    EXPECT_FALSE(isSwingingAfter(0.5f));
    EXPECT_TRUE(isSwingingAfter(0.6f));

    _holder->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(nullptr);
    EXPECT_FALSE((_holder->ContainAttribute<EffectsTag, AttackEffectAttribute>()));
}

TEST_F(Devices, AFlashlightTogglesAndGoesOutWhenPutAway)
{
    const Ref<Device> flashlight = Build(R"({"components": {
        "FlashlightDevice": {}, "FlashlightShineAttributeHandler": {"_attributable": "/", "_lightObject": "Beam"}},
        "children": {"Beam": {"active": false}}})")
                                       ->GetComponent<Device>();
    const Ref<GameObject> beam = flashlight->GetTransform()->Find("Beam")->GetGameObject();
    const Ref<DeviceAttribute> hand = _holder->GetAttribute<VariablesTag, DeviceAttribute>();
    hand->SetValue(flashlight);
    // Ends with the light on, so that putting it away has something to switch off.
    for (const bool isOn : {true, false, true}) {
        _holder->AddAttribute<EffectsTag, UseEffectAttribute>();
        EXPECT_EQ(beam->IsActiveSelf(), isOn);
    }

    hand->SetValue(nullptr);
    EXPECT_FALSE(beam->IsActiveSelf());
    EXPECT_FALSE((_holder->ContainAttribute<EffectsTag, ShineEffectAttribute>()));
}

TEST_F(Devices, AFightersHitboxOpensForOneFrameAndStrikesWithTheWeaponInHand)
{
    // The Hitbox names no attributable of its own, so its damage has to come from the weapon that
    // MeleeWeaponHandler links to it.
    const Ref<Unit> fighter = Build(R"({"components": {
        "Unit": {"_attributes": {"VariablesTag": {"DeviceAttribute": {}}, "EquipmentsTag": {"MainWeaponAttribute": "Blaster"}}},
        "MeleeWeaponHandler": {"_attributable": "/", "_weaponContainer": "Hand", "_damageProviders": ["Hitbox"]},
        "UnitAttackAttributeHandler": {"_attributable": "/", "_hitbox": "Hitbox"}},
        "children": {"Hand": {}, "Hitbox": {"active": false, "components": {
            "SphereCollider": {"_radius": 1, "_isTrigger": true}, "TriggerDamageProvider": {"_damagablesMask": "Enemy"}}}}})")
                                  ->GetComponent<Unit>();
    const Ref<Unit> victim = Build(R"({"layer": "Enemy", "components": {
        "Unit": {"_attributes": {"CharacteristicsTag": {"HealthAttribute": {"_value": 100, "_maxValue": 100}}}},
        "SphereCollider": {}, "SimpleDamageReceiver": {"_attributable": "/"}}})")
                                 ->GetComponent<Unit>();
    RunSeconds(0.5f);
    const Ref<Device> weapon = fighter->GetValueOr<VariablesTag, DeviceAttribute>();
    // Without a crit chance each strike costs exactly the 7 set below: 100, 93, 86.
    weapon->RemoveAttribute<CharacteristicsTag, CritChanceAttribute>();
    weapon->GetAttribute<CharacteristicsTag, DamageAttribute>()->SetValue(7);

    for (const float left : {93.0f, 86.0f}) {
        // From a flow, as the unit's states do it.
        [](Ref<Unit> unit) -> Async<> {
            // The unit is a parameter because a coroutine copies those into its frame; a capture
            // would die with the lambda, before the flow resumes.
            co_await NextFrame();
            unit->AddAttribute<EffectsTag, AttackEffectAttribute>();
        }(fighter)
                                  .Forget();
        // Five frames pass per attack, yet one strike may land. The second attack needs the hitbox
        // to have closed in between, since a trigger strikes a body that stays inside just once.
        RunFrames(5);
        EXPECT_EQ((victim->GetValueOr<CharacteristicsTag, HealthAttribute>()), left);
    }
}

TEST_F(Devices, AGarmentsBonusIsCountedOnceAndNeverDipsInBetween)
{
    for (const auto [id, bonus] : {std::pair("Coins", 50.0f), {"Token", 30.0f}})
        Get<ItemsManager>().GetItemData(id)->InsertAttribute<StaticsTag, HealthAttribute>()->SetValue(bonus);
    const Ref<Unit> wearer = Build(R"({"components": {
        "Unit": {"_attributes": {"CharacteristicsTag": {"HealthAttribute": {"_value": 100, "_maxValue": 100}},
                                 "EquipmentsTag": {"ArmorAttribute": "Coins"}}},
        "HealthAttributeHandler": {"_attributable": "/"},
        "ArmorAttributeHandler": {"_attributable": "/"}}})")
                                 ->GetComponent<Unit>();
    const auto health = wearer->GetAttribute<CharacteristicsTag, HealthAttribute>();
    // Turning the handler off and on must take the 50 away and give it back: 150, not 200.
    wearer->GetComponent<ArmorAttributeHandler>()->SetEnabled(false);
    wearer->GetComponent<ArmorAttributeHandler>()->SetEnabled(true);
    EXPECT_EQ(health->Value(), 150);

    health->SetValue(40);
    // The swap takes off 50 and adds 30, so 40 becomes 20. Done one after the other it would pass
    // through -10 and kill the wearer, so the change must land in one step.
    wearer->GetAttribute<EquipmentsTag, ArmorAttribute>()->SetValue("Token");
    EXPECT_EQ(health->Value(), 20);
    EXPECT_FALSE(wearer->IsDead());
}

TEST_F(Devices, EachAttackSpeedBonusReplacesTheLast)
{
    const Ref<Unit> unit = Build(R"({"components": {
        "Unit": {"_attributes": {"CharacteristicsTag": {"AttackRateAttribute": 1, "AttackSpeedBonusAttribute": 0}}},
        "OperationsController": {"_attributable": "/", "_isInitializeOnEnable": true,
                                 "_attributeControllers": ["AttackRateAttribute"]},
        "AttackSpeedBonusAttributeHandler": {"_attributable": "/", "_operationsController": "/"}}})")
                               ->GetComponent<Unit>();
    // The rate is a pause of 1 / (1 + bonus / 100): 25 gives 0.8 and 100 gives 0.5. Bonuses that
    // piled up would give 1 / 2.25, about 0.44, on the second step. The last step must bring back
    // 1.
    for (const auto [bonus, rate] : {std::pair(25.0f, 0.8f), {100.0f, 0.5f}, {0.0f, 1.0f}}) {
        unit->GetAttribute<CharacteristicsTag, AttackSpeedBonusAttribute>()->SetValue(bonus);
        EXPECT_FLOAT_EQ((unit->GetValueOr<CharacteristicsTag, AttackRateAttribute>()), rate);
    }
}

} // namespace
} // namespace game
