/*
 * Checks how prices, rewards, offers and equipment move items between the managers of a running
 * game. Each test gives the player an inventory, calls a manager and then compares balances,
 * levels or the order of events. An offer joins the parts: it pays a price, grants a reward and
 * remembers a one-time purchase.
 */
#include "economy/equipment/EquipmentsManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/offers/OffersManager.h"
#include "economy/purchases/Prices.h"
#include "economy/purchases/PurchasesManager.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/tokens/TokensManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/assets/Assets.h"
#include "engine/serial/Serializer.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Adds nothing to its base. It shows that a price class derived from a known kind is paid like
// that kind, although its exact type is another.
class DiscountedPrice : public ItemPrice {
public:
    using ItemPrice::ItemPrice;
};

class TradeTest : public GameTest {
protected:
    int Coins() { return Get<InventoriesManager>().GetItemAmount("Coins"); }
};

TEST_F(TradeTest, APriceIsPaidWholeOrNotAtAll)
{
    using Price = std::shared_ptr<IPrice>;
    // The cases share one balance and their order matters. The first four leave 10 coins, the
    // formula of 3.9 is cut to 3 and leaves 7, and the derived price takes the rest. A price of
    // zero is then still paid from the empty stack of coins, while the same amount of an item that
    // was never held is refused.
    const std::tuple<Price, bool, int> cases[] = {
        {Make<ItemPrice>("Coins", 11), false, 10},
        {Make<ItemPrice>("Never Held", 0), false, 10},
        {Make<ComplexPrice>(std::vector<Price>{Make<VoidPrice>()}), false, 10},
        {Make<VoidPrice>(), true, 10},
        {ParseContent<Price>(R"({"type": "FormulaItemPrice", "_itemId": "Coins", "_valueFormula": 3.9})"), true, 7},
        {Make<DiscountedPrice>("Coins", 7), true, 0},
        {Make<ItemPrice>("Coins", 0), true, 0},
    };
    Get<InventoriesManager>().AddItem("Coins", 10);
    for (const auto& [price, isPaid, left] : cases) {
        SCOPED_TRACE(price->ToString());
        // Asking must not charge: the balance checked below has room for one payment only.
        EXPECT_EQ(Get<PurchasesManager>().CanPurchase(price).Result(), isPaid);
        EXPECT_EQ(Get<PurchasesManager>().TryPurchase(price).Result(), isPaid);
        EXPECT_EQ(Coins(), left);
    }
}

TEST_F(TradeTest, AListOfRewardsIsGrantedPastAPartThatNoHandlerServes)
{
    auto& rewards = Get<RewardsManager>();
    const auto inner = Make<ComplexReward>(RewardList{Make<ItemReward>("Coins", 5), Make<TokenReward>("Welcome Gift")});
    // The reward that can be granted stands between two others, so the grant has to carry on past
    // the first part and also descend into a nested list.
    const auto outer = Make<ComplexReward>(RewardList{Make<GachaReward>("Card"), inner, Make<TokenReward>("Unknown")});

    EXPECT_TRUE(rewards.CanReceive(inner).Result());
    // The question is stricter than the act. One part that cannot be received makes the answer
    // false, yet receiving the same list succeeds and hands out what it can.
    EXPECT_FALSE(rewards.CanReceive(outer).Result());
    EXPECT_TRUE(rewards.TryReceive(outer).Result());
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Get<TokensManager>().GetTokenAmount("Welcome Gift"), 1);
    EXPECT_EQ(Get<TokensManager>().GetTokenAmount("Unknown"), 0);
}

TEST_F(TradeTest, AnUpgradeRewardOnlyEverRaisesTheLevel)
{
    const UpgradeKey key("General Upgrade");
    EXPECT_TRUE(Get<RewardsManager>().TryReceive(Make<UpgradeReward>(key, 3)).Result());
    // The player is already at 3, so a reward of level 2 is refused and does not pull the level
    // down.
    EXPECT_FALSE(Get<RewardsManager>().TryReceive(Make<UpgradeReward>(key, 2)).Result());
    EXPECT_EQ(Get<UpgradeManager>().GetUpgradeLevel(key.Value()), 3);
}

TEST_F(TradeTest, EveryBattleRewardStartsWithCoins)
{
    for (int level = 0; level <= 20; ++level) {
        auto& rewards = Get<RewardsManager>();
        // Level 0 stands for the tutorial, which has a reward of its own, and the numbered levels
        // begin at 1.
        const auto reward = level == 0 ? rewards.GetTutorialReward() : rewards.GetLevelReward(level);
        const Ref<ItemReward> first = Cast<ItemReward>(reward->Rewards().at(0));
        EXPECT_EQ(first->ItemId(), "Coins") << level;
        EXPECT_GT(first->Amount(), 0) << level;
    }
}

TEST_F(TradeTest, AnOfferChargesBeforeItGrantsAndAOneTimeOfferPaysOnce)
{
    // The unique id is the key under which the purchase is remembered, and ResetExecution below
    // takes the same text.
    AddContent("test/offer.json", R"({"type": "OfferData", "_type": "NonConsumable",
        "_attributes": {"StaticsTag": {"UniqueIdAttribute": "once"}},
        "_price": {"type": "ItemPrice", "_itemId": "Coins", "_amount": 4},
        "_reward": {"type": "ItemReward", "_itemId": "Token", "_amount": 1}})");
    const auto offer = GetSystem<Assets>().Load<OfferData>("test/offer");
    auto& offers = Get<OffersManager>();
    std::vector<std::string> told;
    offers.OnPurchaseFailed.Subscribe(offer, [&] { told.push_back("refused"); });
    offers.OnPurchased.Subscribe(offer, [&] { told.push_back("paid"); });
    offers.OnReceived.Subscribe(offer, [&] { told.push_back("granted"); });
    offers.OnOfferExecuted.Subscribe(offer, [&] { told.push_back("done"); });

    EXPECT_FALSE(offers.TryExecute(offer).Result());
    Get<InventoriesManager>().AddItem("Coins", 10);
    EXPECT_TRUE(offers.TryExecute(offer).Result());
    EXPECT_FALSE(offers.TryExecute(offer).Result());
    // Three attempts leave four entries. The first fails for want of coins, the second runs
    // through payment, grant and completion, and the third is refused without any event. The
    // balance agrees, as 10 - 4 = 6 means one charge.
    EXPECT_THAT(told, ElementsAre("refused", "paid", "granted", "done"));
    EXPECT_EQ(Coins(), 6);
    EXPECT_FALSE(offers.GetRewardStatus(*offer));

    EXPECT_FALSE(offers.CheckExecution(offer).Result());
    offers.ResetExecution("once");
    EXPECT_TRUE(offers.CheckExecution(offer).Result());
}

TEST_F(TradeTest, EquippingGoesThroughTheDefaultItemAndMovesTheMark)
{
    auto& equipment = Get<EquipmentsManager>();
    auto& inventories = Get<InventoriesManager>();
    // The mark sits on the item and not on the slot. The item must be in the inventory when this
    // is called, because the lookup is dereferenced.
    const auto isMarked = [&](const char* id) {
        return inventories.GetItem(id)->ContainAttribute<DynamicsTag, SelectedStatusAttribute>();
    };
    std::vector<std::string> held;
    // The value is copied at the moment of each event, as the slot may hold something else by the
    // end of the test.
    equipment.OnEquipmentChanged.Subscribe(&equipment, [&](EquipmentAttribute& slot) { held.push_back(slot.Value()); });

    equipment.EquipItem<MainWeaponAttribute>("Club");
    inventories.AddItem("Club", 1);
    equipment.EquipItem<WeaponAttribute>("Club");
    equipment.EquipItem<MainWeaponAttribute>("Club");
    EXPECT_TRUE(isMarked("Club"));
    equipment.UnequipItem<MainWeaponAttribute>();
    EXPECT_FALSE(isMarked("Club"));
    // Three calls ask for Club but it is announced once; the first came before the item was held.
    // The default weapon is announced ahead of it and again when Club is taken off.
    EXPECT_THAT(held, ElementsAre("Blaster", "Club", "Blaster"));
}

TEST(Equipment, OfTwoSavedEntriesForOneSlotTheLaterCounts)
{
    const EquipmentSlots saved{Make<MainWeaponAttribute>("Blaster"), Make<MainWeaponAttribute>("Club")};
    ManagersOnlyGame game(SavedGame().With("Equipments", Serialize(saved, SaveProfile::Typed)));
    // Club reaches the inventory only after the game has started from the save, so the saved
    // choice must survive a start without its item.
    game.Get<InventoriesManager>().AddItem("Club", 1);
    const Ref<Item> club = game.Get<InventoriesManager>().GetItem("Club");
    EXPECT_EQ(game.Get<EquipmentsManager>().GetEquippedItem<MainWeaponAttribute>(), club);
}

} // namespace

} // namespace game
