#include "economy/talents/TalentsManager.h"

#include "attributes/bag/Attributable.h"
#include "attributes/bag/AttributableAsset.h"
#include "attributes/formulas/FormulaContext.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/levels/LevelsManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/purchases/Prices.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/assets/Assets.h"
#include "engine/serial/Serializer.h"
#include "frame/Constants.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kGeneral[] = "General Upgrade";

class Talents : public GameTest {
protected:
    Talents()
    {
        AddContent("configs/talents.json", R"({"type": "TalentsConfig", "_talentsDatabaseKey": "Talents",
            "_generalCharacteristicUpgradeKey": "General Upgrade", "loopedStepsAmount": 3, "_talentsPath": [
              {"_talentId": "First", "_stepsToTalent": 2}, {"_talentId": "Second", "_stepsToTalent": 5}]})");
        Restart(SavedGame().With("Talents", "{}"));
        EXPECT_EQ(Logs().TakeErrors().size(), 1u);
    }

    TalentsManager& Path() { return Get<TalentsManager>(); }

    void Step(int count, const std::string& key = kGeneral)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(Await(Get<UpgradeManager>().TryUpgrade(key, Make<VoidPrice>())));
            RunFrames(2);
        }
    }
};

TEST_F(Talents, OnlyAPaidUpgradeToAHigherLevelCounts)
{
    UpgradeManager& upgrades = Get<UpgradeManager>();
    const auto price = Make<ItemPrice>("Coins", 9000);
    EXPECT_FALSE(Await(upgrades.TryUpgrade("Katana Boy", price)));

    Get<InventoriesManager>().AddItem("Coins", 9000);
    EXPECT_FALSE(Await(upgrades.TryUpgrade("Katana Boy", 1, price)));
    EXPECT_TRUE(Await(upgrades.TryUpgrade("Katana Boy", 4, price)));
    EXPECT_FALSE(Get<InventoriesManager>().ContainsItem("Coins", 9000));
    Restart();
    EXPECT_EQ(Get<UpgradeManager>().GetUpgradeLevel("Katana Boy"), 4);
}

TEST_F(Talents, TheGeneralUpgradeWalksThePathAndThenACountdown)
{
    std::vector<std::string> reached;
    Path().OnActivatePassive.Subscribe(&Path(), [&](const std::string& id) { reached.push_back(id); });
    EXPECT_THAT(Path().ActiveTalents(), ElementsAre("First", "Second", "Empty Talent", "Empty Talent"));

    Step(2, "Katana Boy");
    EXPECT_TRUE(Path().ClaimedOperationIds().empty());
    Step(2);
    const std::string step = Constants::GeneralStepDamageTalentID;
    EXPECT_THAT(Path().ClaimedOperationIds(), ElementsAre(step, step, "First"));
    EXPECT_TRUE(Path().IsFirstTalentReached());
    EXPECT_EQ(Path().GetStepsAmount(), 3);
    Step(2);
    EXPECT_EQ(Path().GetGeneralDamage(100), 120);

    Step(1);
    Path().UpdateActiveTalents();
    Step(2);
    EXPECT_EQ(Path().GetCurrentStep(), 1);
    EXPECT_FALSE(Path().IsFirstTalentReached());
    Step(1);
    EXPECT_THAT(reached, ElementsAre("First", "Second"));
    Restart();
    EXPECT_EQ(Path().GetCurrentStep(), 3);
    EXPECT_TRUE(Path().IsFirstTalentReached());
}

TEST_F(Talents, FormulasReadThePlayersProgress)
{
    Step(4);
    Get<LevelsManager>().IncreaseLevel("Tutorial");
    Get<LevelsManager>().SelectLevel(12);
    Get<LevelsManager>().SelectLevel("Loop", 5);
    Get<LevelsManager>().SelectLevelFromTotalLevel(14);
    const auto owner = Make<AttributableContainer>();
    owner->AddAttribute<StaticsTag, UpgradeKeyAttribute>(kGeneral);

    const std::pair<const char*, float> kNodes[] = {
        {R"("GetLastestLevel")", 5},  {R"("GetSelectedLevel")", 2},
        {R"("GetTotalLevel")", 17},   {R"("GetTotalFromSelectedLevel")", 14},
        {R"("SelfUpgradeLevel")", 4}, {R"({"GetTalentMultiplierValue": "Meta Step Damage Talent"})", 21}};
    for (const auto& [node, value] : kNodes)
        EXPECT_EQ(ParseContent<FormulaInput>(node).Evaluate({FormulaContext::Empty(), &GetContainer(), owner}), value)
            << node;
}

TEST_F(Talents, DataCanOwnTheFormulaOfItsOwnStat)
{
    Step(4);
    AddContent("formulas/own_level.json", R"({"type": "AttributeFormulaObject", "_result": "SelfUpgradeLevel"})");
    Restart();
    AddContent("test/cannon.json", R"({"type": "UnitData", "_attributes": {
        "StaticsTag": {"UpgradeKeyAttribute": "General Upgrade"},
        "CharacteristicsTag": {"LevelAttribute": {"_valueFormula": {"_attributableObject": "test/cannon",
            "_formulaObject": "formulas/own_level"}}}}})");
    const auto cannon = GetSystem<Assets>().Load<AttributableAsset>("test/cannon");
    EXPECT_EQ((cannon->GetValueOr<CharacteristicsTag, LevelAttribute>()), 4);
}

TEST_F(Talents, ADamagedRecordCostsNoTalent)
{
    Step(3);
    const std::vector<std::string> claimed = Path().ClaimedOperationIds();
    Restart(SavedGame().With("Talents", "null"));
    EXPECT_EQ(Logs().TakeErrors().size(), 1u);
    EXPECT_EQ(Path().ClaimedOperationIds(), claimed);
    EXPECT_EQ(Path().ActiveTalents().front(), "Second");
}

TEST(ShippedTalents, StrengthenThePlayerAndTheTurretsAsTheirTextsSay)
{
    BattleGame game;
    game.LoadEmptyField();
    const float damage = StatOf<DamageAttribute>(game.SpawnUnit("Minigun Turret"));

    game.Restart(SavedGame().With("Upgrades", R"({"General Upgrade": 15})"));
    game.LoadEmptyField();
    EXPECT_EQ(StatOf<HealthAttribute>(game.Player()), 120);
    EXPECT_NEAR(StatOf<DamageAttribute>(game.SpawnUnit("Minigun Turret")), damage * 1.75f * 1.1f, 0.01f);
}

} // namespace
} // namespace game
