/*
 * Tests items on small objects and conditions, largely built from JSON: containers with the
 * providers and receivers in front of them, inventories, converters, goals and weighted draws.
 * Listed turns stacks into text such as "Coins 5;", so that one comparison covers ids, amounts and
 * order. Goals are started through Begin. The goal table runs all its rows in one game, so stock
 * left by one row can count for the next.
 */
#include "attributes/bag/AttributableIds.h"
#include "attributes/conditions/ValueCondition.h"
#include "battle/events/GameEvents.h"
#include "battle/levels/LevelsManager.h"
#include "battle/units/UnitData.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/inventories/Inventory.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsProvider.h"
#include "economy/items/ItemsReceiver.h"
#include "economy/items/MonoItemsContainer.h"
#include "economy/purchases/Prices.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/WeightedRandomSelector.h"
#include "economy/tokens/TokensManager.h"
#include "engine/serial/Serializer.h"
#include "frame/converters/ConvertersManager.h"
#include "frame/events/EventsManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// A stack of zero is listed too, so a test can tell an emptied stack from one that is gone.
std::string Listed(const ItemList& items)
{
    std::string text;
    for (const auto& item : items)
        text += fmt::format("{} {};", item->Id(), item->Amount());
    return text;
}

struct GoalHolder : Component {
    static void Describe(TypeBuilder<GoalHolder>& type) { type.Field("goal", &GoalHolder::goal); }

    std::shared_ptr<Condition> goal;
};

REGISTER_TYPES(GoalHolder);

class ItemsTest : public GameTest {
protected:
    InventoriesManager& Inventories() { return Get<InventoriesManager>(); }

    void Begin(const std::shared_ptr<Condition>& condition)
    {
        // Injection comes first, so that Initialize can use what was injected.
        GetContainer().Inject(condition);
        condition->Initialize();
    }
};

TEST_F(ItemsTest, FiltersDecideWhatAProviderOffers)
{
    const std::string capped =
        R"("ByAmountItemsFilter": {"_itemId": "A", "_itemMaxAmount": 4, "_itemsContainer": "."})";
    // Order counts. With the capped filter first, A is offered at 4 - 3 = 1 and the others pass
    // through EmptyItemsFilter; with EmptyItemsFilter first, A keeps its full 3. No filter at all
    // offers nothing. The #2 suffix lets one JSON object hold the same filter type twice.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {R"("EmptyItemsFilter": {})", "A 3;B 2;C 0;"},
        {R"("ByIdItemsFilter": "B", "ByIdItemsFilter#2": "C")", "B 2;"},
        {capped + R"(, "EmptyItemsFilter": {})", "A 1;B 2;C 0;"},
        {R"("EmptyItemsFilter": {}, )" + capped, "A 3;B 2;C 0;"},
    };
    for (const auto& [filters, offered] : cases) {
        const auto chest = Build(R"({"components": {"MonoItemsContainer": {"_items": {"A": 3, "B": 2, "C": 0}},
            "ItemsProvider": {"_itemsContainer": ".", "_itemsFilter": {"type": "ComplexItemsFilter",
            "_itemsFilters": {)" +
                                 filters + "}}}}}");
        const auto provider = chest->GetComponent<ItemsProvider>();
        EXPECT_EQ(Listed(provider->GetProvidedItems()), offered) << filters;
        // Three is more than the 2 held, so nothing is taken; the next call takes both, even in
        // the row that offers nothing.
        EXPECT_FALSE(provider->TryProvide("B", 3));
        EXPECT_TRUE(provider->TryProvide(Item("B", 2)));
        EXPECT_EQ(Listed(chest->GetComponent<MonoItemsContainer>()->GetItems()), "A 3;B 0;C 0;");
    }
}

TEST_F(ItemsTest, ACappedReceiverTakesOnlyWhatFits)
{
    const auto purse = Build(R"({"components": {"MonoItemsContainer": {"_items": {"Coins": 7}},
        "ItemsReceiver": {"_itemsContainer": ".", "_itemsFilter":
            {"type": "ByAmountItemsFilter", "_itemId": "Coins", "_itemMaxAmount": 10, "_itemsContainer": "."}}}})");
    // The filter lets no Token in. The first 5 coins meet room for 10 - 7 = 3, and the second 5
    // meet none.
    for (const char* itemId : {"Token", "Coins", "Coins"})
        purse->GetComponent<ItemsReceiver>()->Receive(itemId, 5);
    EXPECT_EQ(Listed(purse->GetComponent<MonoItemsContainer>()->GetItems()), "Coins 10;");

    // Beside the lowest that a stack can hold there is more room than an int counts.
    const auto debtor = Build(R"({"components": {"MonoItemsContainer": {"_items": {"Coins": -2147483648}},
        "ItemsReceiver": {"_itemsContainer": ".", "_itemsFilter":
            {"type": "ByAmountItemsFilter", "_itemId": "Coins", "_itemMaxAmount": 10, "_itemsContainer": "."}}}})");
    // The room is 10 + 2147483648 = 2147483658, which is 11 more than the largest int, so plain
    // int arithmetic would overflow before the 5 is compared with it.
    debtor->GetComponent<ItemsReceiver>()->Receive("Coins", 5);
    EXPECT_EQ(Listed(debtor->GetComponent<MonoItemsContainer>()->GetItems()), "Coins -2147483643;");
}

TEST_F(ItemsTest, AnInventoryStaysBelowItsCapacityAndAnnouncesEachOwnChangeOnce)
{
    const auto bag = Build(R"({"components": {"Inventory": {"_id": "Bag",
        "_attributes": {"DynamicsTag": {"CapacityAttribute": 10}}}}})")
                         ->GetComponent<Inventory>();
    std::vector<int> changes;
    bag->OnItemAdded.Subscribe(bag, [&](auto, auto, int amount) { changes.push_back(amount); });
    bag->OnItemRemoved.Subscribe(bag, [&](auto, auto, int amount) { changes.push_back(-amount); });

    bag->AddItem("Coins", 3);
    // 5 joins the 3 for a total of 8. The next line goes to the default inventory, so the bag
    // neither changes nor announces it.
    Inventories().AddItem("Bag", "Token", 5);
    Inventories().AddItem("Token", 50);
    // 8 + 2 would reach the capacity of 10, and the total must stay below it, so this is refused.
    bag->AddItem("Coins", 2);
    // Only 3 are held: the removal is refused whole, not cut down to 3.
    bag->RemoveItem("Coins", 4);
    // A disabled bag still removes and still announces, once.
    bag->SetEnabled(false);
    bag->RemoveItem("Coins", 3);

    EXPECT_THAT(changes, ElementsAre(3, 5, -3));
    EXPECT_EQ(Listed(bag->GetItems()), "Coins 0;Token 5;");
    Inventories().ClearInventory("Bag");
    EXPECT_FALSE(bag->ContainsItem("Coins"));
}

TEST_F(ItemsTest, ConvertersShowRewardsAndPricesAsStacksAndData)
{
    auto& converters = Get<ConvertersManager>();
    const auto reward = Make<ItemReward>("Coins", 5);
    const Ref<Item> stack = converters.Convert<Item>(reward);
    EXPECT_EQ(Listed({Share(stack)}), "Coins 5;");
    // The converter hands out the same Item again and refills it, so a result holds only until the
    // next conversion.
    EXPECT_EQ(converters.Convert<Item>(Make<ItemPrice>("Token", 2)), stack);
    EXPECT_EQ(Listed({Share(stack)}), "Token 2;");
    EXPECT_EQ(Item(converters.Convert<ItemData>(reward)).Id(), "Coins");
    EXPECT_FALSE(converters.Convert<ItemData>(Make<VoidPrice>()));
}

TEST_F(ItemsTest, GoalsCarryOnFromTheirSaves)
{
    const auto addGem = [this] { Inventories().AddItem("Gem", 1); };
    const auto addToken = [this] { Get<TokensManager>().RegisterToken("Welcome Gift", 1); };
    // Rows depend on what earlier ones left. The second wants 4 gems but takes 3 steps, since the
    // first row left one; the third counts gems gained from its own start, so it needs 3 although
    // 4 are held. Tokens go the same way: the fifth row starts with one from the fourth and needs
    // two more, while the sixth needs three new ones.
    const std::tuple<const char*, int, std::function<void()>> goals[] = {
        {R"("InventoryContainItemCondition", "_itemId": "Gem", "_itemAmount": 1)", 1, addGem},
        {R"("InventoryContainItemCondition", "_itemId": "Gem", "_itemAmount": 4)", 3, addGem},
        {R"("GetItemsCountCondition", "_itemID": "Gem", "_satisfyingValue": 3)", 3, addGem},
        {R"("QuestCompletedCondition", "_questTokenId": "Welcome Gift")", 1, addToken},
        {R"("ContainTokenCondition", "_tokenId": "Welcome Gift", "_satisfyingValue": 3)", 2, addToken},
        {R"("ObtainTokenCondition", "_tokenId": "Welcome Gift", "_satisfyingValue": 3)", 3, addToken},
        {R"("LevelUnlockedCondition", "_level": 3)", 2, [this] { Get<LevelsManager>().IncreaseLevel("Base"); }},
        {R"("WinsCountCondition", "_satisfyingValue": 2)", 2, [this] { Get<EventsManager>().Fire<GameWonEvent>(); }},
    };
    Get<LevelsManager>().IncreaseLevel("Tutorial");
    using Goal = std::shared_ptr<Condition>;
    for (const auto& [fields, steps, step] : goals) {
        Goal goal = ParseContent<Goal>(fmt::format(R"({{"type": {}}})", fields))->CopyInstance();
        for (int i = 0; i < steps; ++i) {
            // Each step goes to a goal rebuilt from the text of the last one, so progress that is
            // not saved is lost and the final check fails.
            goal = Deserialize<Goal>(Serialize(goal, SaveProfile::Typed), SaveProfile::Typed);
            Begin(goal);
            EXPECT_FALSE(goal->WasSatisfied()) << fields;
            step();
        }
        EXPECT_TRUE(goal->WasSatisfied()) << fields;
    }
}

TEST_F(ItemsTest, AGoalOnAChestWatchesThatChestAlone)
{
    const auto chest = Build(R"({"components": {"MonoItemsContainer": {}, "GoalHolder": {"goal":
        {"type": "ContainItemCondition", "_itemsContainer": ".", "_itemId": "Gem", "_itemAmount": 2}}}})");
    const auto goal = chest->GetComponent<GoalHolder>()->goal->CopyInstance();
    Begin(goal);

    // These gems go to the default inventory, while the copied goal still watches the chest that
    // "." stood for.
    Inventories().AddItem("Gem", 5);
    EXPECT_FALSE(goal->IsSatisfying());
    chest->GetComponent<MonoItemsContainer>()->AddItem("Gem", 2);
    EXPECT_TRUE(goal->WasSatisfied());
}

TEST_F(ItemsTest, ABagIsShownAsTheUnitItNamesBeforeTheOneOfItsOwnId)
{
    // The unit named under StaticsTag wins, then the one under ParametersTag, then the bag's own
    // id; a bag with none of them converts to null.
    const std::pair<const char*, const char*> cases[] = {
        {R"("StaticsTag": {"UnitAttribute": "Katana Boy"}, "ParametersTag": {"UnitAttribute": "Kunai Girl"})",
         "Katana Boy"},
        {R"("StaticsTag": {"IdAttribute": "Katana Boy"}, "ParametersTag": {"UnitAttribute": "Kunai Girl"})",
         "Kunai Girl"},
        {R"("StaticsTag": {"IdAttribute": "Katana Boy"})", "Katana Boy"},
        {"", ""},
    };
    for (const auto& [attributes, unitId] : cases) {
        const auto bag = ParseContent<std::shared_ptr<AttributableContainer>>(
            fmt::format(R"({{"_attributes": {{{}}}}})", attributes));
        const Ref<UnitData> unit = Get<ConvertersManager>().Convert<UnitData>(bag);
        EXPECT_EQ(unit ? IdOf(*unit) : "", unitId) << attributes;
    }
}

TEST_F(ItemsTest, LosingDrawsMakesAnEntryLikelier)
{
    WeightedItem<char> rare('r', 0, 0, 1);
    WeightedItem<char> common('c', 0, 10, 0);
    const std::vector entries{&common, &rare};

    // rare has no weight yet, so the first draw is certain. Each loss raises its DropsAmount and
    // makes it likelier, and its own win sets that back to 0 while common's rises to 1.
    EXPECT_EQ(WeightedRandomSelector::SelectRandom(entries), 'c');
    EXPECT_EQ(rare.DropsAmount(), 1);
    for (int i = 0; i < 100 && rare.DropsAmount() > 0; ++i)
        WeightedRandomSelector::SelectRandom(entries);
    EXPECT_EQ(rare.DropsAmount(), 0);
    EXPECT_EQ(common.DropsAmount(), 1);

    EXPECT_THROW(WeightedRandomSelector::SelectRandomNoRepeating(entries, 3), Error);
    // rare is back without weight, so c comes first, and r is what remains.
    EXPECT_THAT(WeightedRandomSelector::SelectRandomNoRepeating(entries, 2), ElementsAre('c', 'r'));
    EXPECT_THAT(WeightedRandomSelector::SelectRandomRepeating(decltype(entries)(), 1), ElementsAre('\0'));
}

} // namespace

} // namespace game
