/*
 * Builds attributes and formula values from JSON graphs and checks the numbers they give. The
 * first tests embed a graph directly in an attribute, with or without a context that overrides
 * dynamic values. The last one puts graphs into content files, where one formula refers to another
 * by path, and reads them through a started container.
 */
#include "attributes/formulas/AttributeFormulaManager.h"
#include "attributes/formulas/AttributeFormulaObject.h"
#include "attributes/formulas/FormulaContext.h"
#include "attributes/formulas/FormulaValue.h"
#include "attributes/values/NumberAttributes.h"
#include "engine/assets/Assets.h"
#include "engine/serial/Serializer.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class Formulas : public EngineTest {
protected:
    static std::string Graph(std::string_view result)
    {
        return fmt::format(R"({{"type": "AttributeFormulaObject", "_result": {}}})", result);
    }

    // The attribute parsed here gets its value from the graph instead of from a stored number.
    template <class Attribute>
    static std::shared_ptr<Attribute> DrivenBy(std::string_view result)
    {
        return ParseContent<std::shared_ptr<Attribute>>(
            fmt::format(R"({{"_valueFormula": {{"_formulaObject": {}}}}})", Graph(result)));
    }
};

TEST_F(Formulas, NodesComputeAndIntegersSaturate)
{
    // Range ends are inclusive, so 10 gives 2. An input of 5.5 lies in the gap between 5 and 6 and
    // still gives 1.
    const auto table = [](float input) {
        return fmt::format(
            R"({{"ConditionalRangeValue": {{"_conditionValue": {}, "_ranges": [[0, 5, 1], [6, 10, 2]]}}}})", input);
    };
    // The second case is 3 * 2^3 - (1 + 2) = 21. Fractions are cut towards zero, so -2.9 becomes
    // -2. Results beyond the int range stop at its limits, and 0/0 becomes 0.
    const std::pair<std::string, int> cases[] = {
        {"null", 0},
        {R"({"Subtract": [{"Multiply": [3, {"Power": [2, 3]}]}, {"Sum": [1, 2]}]})", 21},
        {R"({"Divide": {"_dividend": -29, "_devider": 10}})", -2},
        {R"({"Divide": [1, 0]})", std::numeric_limits<int>::max()},
        {R"({"Power": [-10, 11]})", std::numeric_limits<int>::min()},
        {R"({"Divide": [0, 0]})", 0},
        {table(10), 2},
        {table(5.5f), 1},
        {R"("ConditionalRangeValue")", 0},
        {R"({"GetOperationValue": {"_dataNum": 1, "_operationSetData": {"_operationDatas": [{}, {"_specificValue": 4}]}}})",
         4},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(DrivenBy<IntAttribute>(result)->Value(), expected) << result;
}

TEST_F(Formulas, AContextKeepsItsFirstOverrideAndCopiesFreezeTheValue)
{
    const auto stat = DrivenBy<FloatAttribute>(R"({"Sum": [1, "GetDynamicValue"]})");
    FormulaContext context;
    // The second override is refused with a logged error and 4 stays, hence 1 + 4 = 5 below.
    context.AddDynamicValueContext(4).AddDynamicValueContext(9);
    EXPECT_TRUE(_log.TakeError("Can't add GetDynamicValueOverride. GetDynamicValue already have override"));
    FormulaContext::Empty().AddDynamicValueContext(4);
    EXPECT_TRUE(_log.TakeError("Can't add options to Empty context"));

    // A stored value does not show through a formula: without a context the dynamic part counts as
    // 0 and the sum is 1. The copy keeps that 1 and ignores the context.
    stat->SetValue(50);
    EXPECT_EQ(stat->GetValueWithContext(context), 5);
    EXPECT_EQ(stat->Value(), 1);
    EXPECT_EQ(CopyOf(*stat)->GetValueWithContext(context), 1);
}

struct EarlyShop : IInitializable, IUpgradeLevels {
    int GetUpgradeLevel(const std::string& key) const override { return key == "Cannon" ? 3 : 0; }
    void Initialize() override { firstPrice = price.Value(); }

    FormulaValue price = ParseContent<FormulaValue>(R"("formulas/price")");
    float firstPrice = 0;
};

TEST_F(Formulas, ServicesAreReadableBeforeAnyEntryPointInitialises)
{
    ContentFiles& files = GetSystem<Assets>().Files();
    files.Add("labels.json", R"({"Formulas": ["formulas/price", "formulas/level"]})");
    files.Add("formulas/level.json", Graph(R"({"GetUpgradeLevel": "Cannon"})"));
    files.Add("formulas/price.json", Graph(R"({"Multiply": [10, {"GetFormulaValue": "formulas/level"}]})"));
    // Outside a started container the formula cannot be evaluated, and reading it throws.
    EXPECT_THROW(EarlyShop().price.Value(), Error);

    ContainerBuilder builder;
    // Registered ahead of the formula installer on purpose: Initialize reads the price, so
    // formulas must be ready before entry points run. The price is 10 * 3 = 30.
    builder.RegisterEntryPoint<EarlyShop>();
    AttributeFormulaInstaller().Install(builder);
    const auto container = builder.Build();
    container->Start();

    const EarlyShop& shop = container->Resolve<EarlyShop>();
    EXPECT_EQ(shop.firstPrice, 30);
    // The context reaches through the nested formula to the level, giving 10 * (3 + 1) = 40.
    EXPECT_EQ(shop.price.GetValueWithContext(FormulaContext().AddUpgradeLevelNextContext()), 40);
}

} // namespace
} // namespace game
