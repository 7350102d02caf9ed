/*
 * Follows an upgrade from its payment to its effects: TryUpgrade raises a level, the level of the
 * general upgrade moves the talent path, and the talents claimed there feed damage, health,
 * formulas and the power panel. The Talents fixture replaces the shipped path with a short one
 * whose steps can be counted by hand, while the ShippedTalents tests run battles on the real data.
 * Restarts in between check what is read back from the save.
 */
#include "economy/talents/TalentsManager.h"

#include "attributes/bag/Attributable.h"
#include "attributes/bag/AttributableAsset.h"
#include "attributes/formulas/FormulaContext.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/levels/LevelsManager.h"
#include "battle/units/UnitsManager.h"
#include "battle/upgrades/MetaUpgrades.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/DamageReceivers.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/purchases/Prices.h"
#include "economy/talents/TalentTargets.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/assets/Assets.h"
#include "engine/serial/Serializer.h"
#include "engine/ui/Text.h"
#include "frame/Constants.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kGeneral[] = "General Upgrade";

class Talents : public GameTest {
protected:
    // Puts a path of two talents in place, First at step 2 and Second at step 5, followed by turns
    // of three steps. Both numbers count from the start of the path, not from the talent before.
    // The content is added ahead of the restart so that the managers start on it. Starting with
    // this saved record logs exactly one error, which is taken here so that later counts begin at
    // zero.
    Talents()
    {
        AddContent("configs/talents.json", R"({"type": "TalentsConfig", "_talentsDatabaseKey": "Talents",
            "_generalCharacteristicUpgradeKey": "General Upgrade", "loopedStepsAmount": 3, "_talentsPath": [
              {"_talentId": "First", "_stepsToTalent": 2}, {"_talentId": "Second", "_stepsToTalent": 5}]})");
        Restart(SavedGame().With("Talents", "{}"));
        EXPECT_EQ(Logs().TakeErrors().size(), 1u);
    }

    TalentsManager& Path() { return Get<TalentsManager>(); }

    // Raises an upgrade one level at a time at no cost, with frames run after each level and not
    // just after the last. The ASSERT leaves only this helper on failure, so the calling test
    // carries on to its own checks.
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
    // The coins are there now, so the refusal comes from the level: a unit starts at 1, and 1 is
    // not higher. The refusal must also leave the coins alone, or the next call could not pay
    // 9000.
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
    // The list is filled up to four entries with the empty talent when the path has fewer to
    // offer.
    EXPECT_THAT(Path().ActiveTalents(), ElementsAre("First", "Second", "Empty Talent", "Empty Talent"));

    // Upgrades of another key must leave the path where it is.
    Step(2, "Katana Boy");
    EXPECT_TRUE(Path().ClaimedOperationIds().empty());
    Step(2);
    const std::string step = Constants::GeneralStepDamageTalentID;
    // Each general step claims the step talent, and a talent on the path is added after the step
    // that reaches it. Levels 1 and 2 thus give step, step, First.
    EXPECT_THAT(Path().ClaimedOperationIds(), ElementsAre(step, step, "First"));
    EXPECT_TRUE(Path().IsFirstTalentReached());
    // The distance between the two talents, 5 - 2.
    EXPECT_EQ(Path().GetStepsAmount(), 3);
    Step(2);
    // Four general steps have been taken by now, and each adds 5 to a base of 100.
    EXPECT_EQ(Path().GetGeneralDamage(100), 120);

    Step(1);
    Path().UpdateActiveTalents();
    Step(2);
    // The path ended at level 5 and the first turn of three ends at 8. At level 7 one step is
    // left, so the current step reads 1.
    EXPECT_EQ(Path().GetCurrentStep(), 1);
    EXPECT_FALSE(Path().IsFirstTalentReached());
    Step(1);
    // Level 8 completes a turn, but only the two talents on the path were announced. Neither the
    // general steps nor the end of the turn adds an entry.
    EXPECT_THAT(reached, ElementsAre("First", "Second"));
    Restart();
    EXPECT_EQ(Path().GetCurrentStep(), 3);
    EXPECT_TRUE(Path().IsFirstTalentReached());
}

TEST_F(Talents, FormulasReadThePlayersProgress)
{
    Step(4);
    Get<LevelsManager>().IncreaseLevel("Tutorial");
    // The expected figures fit 12 levels lying ahead of Loop. Loop 5 is then 17 in total, and
    // picking 14 in total selects Loop 2. The latest level stays at 5, because selecting a lower
    // one takes no progress away.
    Get<LevelsManager>().SelectLevel(12);
    Get<LevelsManager>().SelectLevel("Loop", 5);
    Get<LevelsManager>().SelectLevelFromTotalLevel(14);
    const auto owner = Make<AttributableContainer>();
    // SelfUpgradeLevel finds its upgrade through this key on the owner, so it reads the four
    // general steps taken above.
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
    // The level formula names test/cannon, the very asset that contains it, so the reference has
    // to resolve to an object that is still being loaded. The formula then reads the upgrade key
    // from the cannon and returns the general level, 4.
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
    // Only the talents record is spoiled. The level of the general upgrade is saved apart from it,
    // under Upgrades, and the three claims can be found again from there. First was passed at step
    // 2, so Second leads the active talents.
    Restart(SavedGame().With("Talents", "null"));
    EXPECT_EQ(Logs().TakeErrors().size(), 1u);
    EXPECT_EQ(Path().ClaimedOperationIds(), claimed);
    EXPECT_EQ(Path().ActiveTalents().front(), "Second");
}

TEST(ShippedTalents, StrengthenThePlayerAndTheTurretsAsTheirTextsSay)
{
    BattleGame game;
    game.LoadEmptyField();
    // The base damage is measured before any upgrade, so the check below compares factors and does
    // not depend on the turret's own number.
    const float damage = StatOf<DamageAttribute>(game.SpawnUnit("Minigun Turret"));

    game.Restart(SavedGame().With("Upgrades", R"({"General Upgrade": 15})"));
    game.LoadEmptyField();
    EXPECT_EQ(StatOf<HealthAttribute>(game.Player()), 120);
    // 1.75 equals fifteen steps of 0.05 added together, not compounded. The 1.1 multiplies that
    // sum as a factor of its own.
    EXPECT_NEAR(StatOf<DamageAttribute>(game.SpawnUnit("Minigun Turret")), damage * 1.75f * 1.1f, 0.01f);
}

TEST(ShippedTalents, ThePowerPanelShowsWhatAHitDealsAtEveryLevelAndKeepsItsPromise)
{
    BattleGame game;
    game.LoadEmptyField();
    TalentsManager& path = game.Get<TalentsManager>();
    const auto meta =
        Make<MetaUpgrades>(game.Get<UnitsManager>(), path, game.Get<ItemsManager>(), game.Get<UpgradeManager>());
    for (const int base : {100, 30})
        game.AddContent(fmt::format("test/unit{}.json", base), fmt::format(R"({{"components": {{
            "Unit": {{"_attributes": {{"ParametersTag": {{"OperationsControllerAttribute": "/"}},
                "CharacteristicsTag": {{"DamageAttribute": {}}}}}}},
            "OperationsController": {{"_attributable": "/", "_isInitializeOnEnable": true,
                "_attributeControllers": ["DamageAttribute"]}},
            "SimpleDamageProvider": {{"_attributable": "/"}}}}}})",
                                                                           base));
    // The health must outlast every hit of the test. Around a million a float still represents
    // whole numbers exactly, so the difference between two readings gives the hit without error.
    const Ref<Unit> dummy = game.SpawnDummy({0, 0, -6}, 1e6f);
    const auto panelOf = [&](int base) {
        return game
            .Build(fmt::format(R"({{"components": {{"RectTransform": {{}}, "Text": {{}},
                "DamageDisplay": {{"_key": "General Upgrade", "_amountText": ".", "_baseDamage": {}}}}}}})",
                               base))
            ->GetComponent<Text>();
    };
    const Ref<Text> panel = panelOf(100);
    // Every other step of this one ends near a half, where single precision decides which way a hit rounds.
    const Ref<Text> odd = panelOf(30);

    // A unit that the units controller spawns gets the talents meant for all, as this one does.
    const auto hitOf = [&](int base) {
        const Ref<Unit> unit = game.Instantiate(fmt::format("test/unit{}", base))->GetComponent<Unit>();
        meta->ApplyMetaPassives<AllTargetAttribute>(unit);
        game.RunFrames(2);
        const float before = StatOf<HealthAttribute>(dummy);
        unit->GetComponent<SimpleDamageProvider>()->ProvideDamage(dummy->GetComponent<SimpleDamageReceiver>());
        Destroy(unit->GetGameObject());
        return static_cast<int>(before - StatOf<HealthAttribute>(dummy));
    };

    // The path, and then ten turns of the countdown that repeats past its end.
    const int lastLevel = path.MaxStep() + 10 * path.LoopedStepsAmount();
    // Adds the figure shown and the gain announced after the last plus sign: a text such as "100
    // +5" promises 105. If there is no plus sign, the search result wraps round to position 0 and
    // the figure is doubled, which the check at the next level then catches.
    const auto promise = [](const std::string& shown) {
        return std::stoi(shown) + std::stoi(shown.substr(shown.rfind('+') + 1));
    };
    int promised = 100;
    int oddPromised = 30;
    // Each round checks the panel against the promise of the level before and against a real hit,
    // then notes the new promise and upgrades. The promise has to be taken before the upgrade,
    // because the second panel's text is read live.
    for (int level = 0; level <= lastLevel; ++level) {
        ASSERT_EQ(path.GetCurrentLevel(), level);
        const std::string shown = panel->GetText();
        const int figure = std::stoi(shown);
        EXPECT_EQ(figure, promised) << "level " << level << ": " << shown;
        if (level == 1)
            EXPECT_EQ(figure, 105);
        EXPECT_EQ(figure, hitOf(100)) << "level " << level;
        EXPECT_EQ(std::stoi(odd->GetText()), oddPromised) << "level " << level << ": " << odd->GetText();
        EXPECT_EQ(std::stoi(odd->GetText()), hitOf(30)) << "level " << level;
        promised = promise(shown);
        oddPromised = promise(odd->GetText());
        ASSERT_TRUE(game.Await(
            game.Get<UpgradeManager>().TryUpgrade(path.GeneralCharacteristicUpgradeKey(), Make<VoidPrice>())));
        game.RunFrames(2);
    }
}

} // namespace
} // namespace game
