/*
 * Applies operations to the attributes of a unit and checks the values that result. The fixture
 * writes a unit and two operation sets into content files, builds a container that knows the sets,
 * then instantiates the unit and injects its controller. Tests hand the controller single
 * operations or whole sets and read the outcome back from the unit's bag, some of them after
 * letting time pass.
 */
#include "attributes/bag/Attributable.h"
#include "attributes/bag/AttributableSceneInstance.h"
#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationsController.h"
#include "attributes/operations/OperationsManager.h"
#include "attributes/values/Characteristics.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/serial/Serializer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum OperationType;
using Stacking = SelectionBehavior;

class Operations : public EngineTest {
protected:
    Operations()
    {
        ContentFiles& files = GetSystem<Assets>().Files();
        // Damage starts at 10. The controller also lists SlowdownAttribute, which the bag does not
        // hold yet, so operations on it have to wait until it is added.
        files.Add("unit.json", R"({"components": {
            "AttributableSceneInstance": {"_attributes": {
                "CharacteristicsTag": {"DamageAttribute": 10, "PierceAmountAttribute": {"_value": 5, "_maxValue": 5}},
                "ParametersTag": {"OperationsControllerAttribute": "."}}},
            "OperationsController": {"_attributable": "/", "_isInitializeOnEnable": true, "_immuneOperationsSets": ["Curse"],
                "_attributeControllers": ["DamageAttribute", "PierceAmountAttribute",
                                          {"_tag": "StatusesTag", "_attribute": "SlowdownAttribute"}]}}})");
        // Curse would remove the damage attribute, but the unit is immune to it. Chill adds a
        // slowdown for one second and raises damage by the slowdown found on its origin, with no
        // time limit.
        files.Add("sets.json", R"({"type": "OperationSetData", "family": {
            "Curse": {"_operationDatas": [{"_attribute": "DamageAttribute", "_operationType": "Remove"}]},
            "Chill": {"_operationDatas": [
                {"_tag": "StatusesTag", "_attribute": "SlowdownAttribute", "_operationType": "Add", "_specificDuration": 1},
                {"_attribute": "DamageAttribute", "_operationType": "Increment", "_isConstant": true,
                 "_isSpecificValue": false, "_valueAttribute": ["StatusesTag", "SlowdownAttribute"]}]}}})");

        ContainerBuilder builder;
        ParseContent<std::shared_ptr<OperationsManagerInstaller>>(
            R"({"_operationsSetsConfig": {"_operationsSets": ["sets#Curse", "sets#Chill"]}})")
            ->Install(builder);
        _container = builder.Build();
        _unit = GetSystem<Assets>().Load<Template>("unit")->Instantiate()->GetComponent<AttributableSceneInstance>();
        _controller = _unit->GetValueOr<ParametersTag, OperationsControllerAttribute>();
        // The unit is instantiated without the container, so its controller is injected by hand
        // before a test uses it.
        _container->Inject(_controller);
    }

    // Gives -1 when the attribute is gone, which differs from the damage values expected below.
    float Damage() const { return _unit->GetValueOr<CharacteristicsTag, DamageAttribute>(-1); }

    void Apply(std::string id, OperationType type, Stacking stacking, float value, std::string group = {})
    {
        _controller->AddOperationInfo(OperationInfo::Constant<DamageAttribute>(id, type, stacking, value, group));
    }

    std::shared_ptr<Container> _container;
    Ref<AttributableSceneInstance> _unit;
    Ref<OperationsController> _controller;
};

TEST_F(Operations, FactorsMultiplyGroupsAddUpAndIncrementsComeFirst)
{
    // The increment comes first although it is applied last: 10 + 5 = 15. The ungrouped factor
    // gives 15 * 1.5 = 22.5. Within "cards" the parts above 1 add up, 1 + 1 + 0.5 = 2.5, and 22.5
    // * 2.5 = 56.25.
    Apply("set", Multiply, Stacking::Add, 1.5f);
    Apply("set", Multiply, Stacking::Add, 2, "cards");
    Apply("set", Multiply, Stacking::Add, 1.5f, "cards");
    Apply("set", Increment, Stacking::Add, 5);
    EXPECT_EQ(Damage(), 56.25f);
    EXPECT_EQ((_unit->GetAttribute<CharacteristicsTag, DamageAttribute>()->MaxValue()), 56.25f);
}

TEST_F(Operations, TheSelectionBehaviourDecidesWhichOfOneIdCount)
{
    // From a base of 10 and factors 2, 4, 3: Add multiplies them all to 240, Replace keeps the
    // last, and the other two pick 4 or 2.
    const std::pair<Stacking, float> cases[] = {
        {Stacking::Add, 240}, {Stacking::Replace, 30}, {Stacking::SelectHigher, 40}, {Stacking::SelectLower, 20}};
    for (const auto& [stacking, expected] : cases) {
        for (const float factor : {2.0f, 4.0f, 3.0f})
            Apply("boost", Multiply, stacking, factor);
        EXPECT_EQ(Damage(), expected);
        // Removing by id must bring back the base of 10, from which the next case starts.
        _controller->RemoveOperationsSet("boost");
        EXPECT_EQ(Damage(), 10);
    }
}

TEST_F(Operations, IntegersRoundHalfToEvenAndPassTheirLimits)
{
    // The base is 5, so the sums are 6.5, 7.5 and -2.5, which round to 6, 8 and -2. Replace keeps
    // them from piling up under the shared id. The results pass the stated maximum of 5 and also
    // go below zero.
    for (const auto [added, expected] : {std::pair(1.5f, 6), {2.5f, 8}, {-7.5f, -2}}) {
        _controller->AddOperationInfo(
            OperationInfo::Constant<PierceAmountAttribute>("id", Increment, Stacking::Replace, added));
        EXPECT_EQ((_unit->GetValueOr<CharacteristicsTag, PierceAmountAttribute>()), expected);
    }
}

TEST_F(Operations, ASetTakesFromItsOriginAndWhatItInsertedExpires)
{
    const auto origin = ParseContent<std::shared_ptr<AttributableContainer>>(
        R"({"_attributes": {"StatusesTag": {"SlowdownAttribute": 3}}})");
    _controller->ApplyOperationsSet(*_container->Resolve<OperationsManager>().GetOperationSetData("Chill"), origin);
    _controller->AddOperationInfo(OperationInfo::Timed<DamageAttribute>("rush", Multiply, Stacking::Add, 2, 1));

    // Just before one second the slowdown of 3 is in place and damage is (10 + 3) * 2 = 26. At 1.1
    // seconds the slowdown and the doubling have run out, while Chill's increment remains: 13.
    RunSeconds(0.9f);
    EXPECT_EQ((_unit->GetValueOr<StatusesTag, SlowdownAttribute>()), 3);
    EXPECT_EQ(Damage(), 26);
    RunSeconds(0.2f);
    EXPECT_FALSE((_unit->ContainAttribute<StatusesTag, SlowdownAttribute>()));
    EXPECT_EQ(Damage(), 13);
}

TEST_F(Operations, SetsByIdRespectImmunityAndNeedNoOrigin)
{
    _controller->ApplyOperationsSet("Curse");
    _controller->ApplyOperationsSet("Chill");
    // Curse would have made this -1. Without an origin Chill has no slowdown to read, so it adds
    // nothing to damage but still inserts its own slowdown.
    EXPECT_EQ(Damage(), 10);
    EXPECT_TRUE((_unit->ContainAttribute<StatusesTag, SlowdownAttribute>()));
    EXPECT_THROW(_controller->ApplyOperationsSet("Misspelt"), Error);
    EXPECT_THROW(_controller->AddOperationInfo(nullptr), Error);
}

TEST_F(Operations, AWaitingControllerBindsOnceHoweverOftenItWasInitialised)
{
    // The controller already initialises on enable, so this is a repeat. The factor then waits for
    // an attribute that arrives later, and binding it twice would give 12 instead of 6.
    _controller->Initialize();
    _controller->AddOperationInfo(std::make_shared<OperationInfo>(
        "deep", TaggedAttribute{StatusesTag(), Make<SlowdownAttribute>()}, Multiply, Stacking::Add, 2, true, 0, ""));
    const auto slowdown = Make<SlowdownAttribute>();
    slowdown->SetValue(3);
    _unit->AddAttribute(StatusesTag(), slowdown);
    EXPECT_EQ(slowdown->Value(), 6);
}

TEST_F(Operations, DisablingForgetsTheOperationsButKeepsTheValue)
{
    Apply("first life", Multiply, Stacking::Add, 2);
    _unit->GetGameObject()->SetActive(false);
    EXPECT_EQ(Damage(), 20);
    _unit->GetGameObject()->SetActive(true);
    Apply("second life", Increment, Stacking::Add, 1);
    // The 20 left behind becomes the new base, so 20 + 1 = 21. Had the doubling been remembered
    // from the base of 10, this would be (10 + 1) * 2 = 22.
    EXPECT_EQ(Damage(), 21);
}

} // namespace
} // namespace game
