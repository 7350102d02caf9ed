// Rules of the shipped economy whose breach loads without complaint and shows only later: a price that can never be
// paid, a talent page with one talent twice, a hero that fights at level 0, an offer whose record is lost.

#include "attributes/bag/AttributableIds.h"
#include "battle/units/UnitAttributes.h"
#include "economy/equipment/EquipmentsConfig.h"
#include "economy/equipment/EquipmentsManager.h"
#include "economy/inventories/InventoriesConfig.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/offers/OffersConfig.h"
#include "economy/offers/OffersManager.h"
#include "economy/purchases/PriceAttributes.h"
#include "economy/purchases/Prices.h"
#include "economy/talents/TalentsConfig.h"
#include "economy/upgrades/UpgradeConfig.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/assets/Assets.h"
#include "progression/leagues/LeaguesConfig.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class ShippedEconomy : public GameTest {
protected:
    template <class Config>
    static std::shared_ptr<Config> Load(const std::string& address)
    {
        return GetSystem<Assets>().Load<Config>(address);
    }

    /// The item of every price in the shipped data.
    std::set<std::string> PricedItems()
    {
        std::set<std::string> items;
        // A price of neither kind has no item id to collect, so it fails the calling test instead
        // of dropping out of the set unnoticed. ADD_FAILURE does not stop the walk, and the
        // remaining sources are still read.
        const auto add = [&](const std::shared_ptr<IPrice>& price) {
            if (const auto item = Cast<ItemPrice>(price))
                items.insert(item->ItemId());
            else if (const auto formula = Cast<FormulaItemPrice>(price))
                items.insert(formula->ItemId());
            else
                ADD_FAILURE() << "a price of another kind";
        };
        for (const auto& offer : Load<OffersConfig>("configs/offers")->Offers()) {
            // An offer may come without a price and then adds nothing to the set. Upgrades and
            // leagues get no such allowance below.
            if (offer->Price())
                add(offer->Price());
        }
        for (const auto& upgrade : Load<UpgradeConfig>("configs/upgrades")->Upgrades())
            add(upgrade->GetValueOr<StaticsTag, PriceAttribute>());
        add(Get<ItemsManager>().GetItemData("General Upgrade")->GetValueOr<CharacteristicsTag, PriceAttribute>());
        for (const auto& league : Load<LeaguesConfig>("configs/leagues")->LeaguesDatas())
            add(league->EntryPrice());
        return items;
    }
};

TEST_F(ShippedEconomy, EveryPriceCanBePaidFromTheStartingInventory)
{
    const std::set<std::string> priced = PricedItems();
    // Guards the loop below, which would pass without checking anything if the set came back
    // empty.
    EXPECT_THAT(priced, testing::IsSupersetOf({"Coins", "Token"}));
    auto& inventories = Get<InventoriesManager>();
    for (const std::string& item : priced) {
        EXPECT_NE(Get<ItemsManager>().GetItemData(item), nullptr) << item;
        // Only the presence of a stack is asked for, not its amount, since a player may start with
        // none of an item and earn it later.
        EXPECT_NE(inventories.GetItem(item), nullptr) << item << " has no starting stack";
    }
    EXPECT_NE(inventories.GetItems("Player"), nullptr);
}

TEST_F(ShippedEconomy, TalentsStandEveryFiveStepsAndDifferOnAPage)
{
    const auto path = Load<TalentsConfig>("configs/talents");
    const int count = path->GetMaxStepLevel() / 5;
    // The request goes one beyond the expected count, yet the result must hold exactly count
    // entries, so a surplus talent cannot hide. With a highest step of 20, count is 4 and the
    // steps must be 5, 10, 15 and 20.
    const std::vector<int> steps = path->GetStepsFrom(0, count + 1);
    const std::vector<std::string> ids = path->GetIdsFrom(0, count + 1);
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(steps[i], 5 * (i + 1));
        EXPECT_NE(Get<ItemsManager>().GetItemData(ids[i]), nullptr) << ids[i];
        // A page holds two neighbours, entries 0 and 1, then 2 and 3, and so on. The check
        // therefore runs at odd indexes only, and the same talent may end one page and begin the
        // next.
        if (i % 2 == 1)
            EXPECT_NE(ids[i - 1], ids[i]) << "the page of steps " << steps[i];
    }
}

TEST_F(ShippedEconomy, UnitsStartAtUpgradeLevelOne)
{
    int units = 0;
    for (const auto& upgrade : Load<UpgradeConfig>("configs/upgrades")->Upgrades()) {
        // The level rule binds only upgrades that carry a unit. The counter proves that at least
        // one did, as a filter matching nothing would otherwise pass.
        if (!upgrade->ContainAttribute<StaticsTag, UnitAttribute>())
            continue;
        ++units;
        EXPECT_EQ(Get<UpgradeManager>().GetUpgradeLevel(IdOf(*upgrade)), 1) << IdOf(*upgrade);
    }
    EXPECT_GT(units, 0);
}

TEST_F(ShippedEconomy, TheDefaultWeaponIsHeldFromTheStart)
{
    const auto equipment = Load<EquipmentsConfig>("configs/equipments");
    EXPECT_EQ(equipment->EquipmentsInventoryId(), Load<InventoriesConfig>("configs/inventories")->InventoryDefaultId());
    for (const auto& slot : equipment->DefaultEquipmentAttributes()) {
        // An empty default means that the slot starts with no item, so there is nothing to
        // compare.
        if (!slot->Value().empty())
            EXPECT_EQ(Get<EquipmentsManager>().GetEquippedItemId(*slot), slot->Value());
    }
    // Names the weapon outright, because the loop above would also pass if the config left every
    // slot empty.
    EXPECT_EQ(Get<EquipmentsManager>().GetEquippedItemId<MainWeaponAttribute>(), "Blaster");
}

TEST_F(ShippedEconomy, EveryOfferKeepsItsIdAndGrantsItsReward)
{
    std::vector<std::string> ids;
    // The ids are gathered before the restart and looked up after it. An id made afresh at each
    // load would no longer be found, and whatever was recorded under it would be lost.
    for (const auto& offer : Load<OffersConfig>("configs/offers")->Offers())
        ids.push_back(offer->UniqueId());
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());

    Restart();
    // One balance has to last for the whole loop, because each offer charges its price and nothing
    // is refunded in between.
    Get<InventoriesManager>().AddItem("Coins", 100000);
    Get<InventoriesManager>().AddItem("Token", 100000);
    const auto offers = Load<OffersConfig>("configs/offers");
    for (const std::string& id : ids) {
        const Ref<OfferData> offer = offers->GetOfferByID(id);
        // This must be an ASSERT, so that a null offer never reaches TryExecute.
        ASSERT_NE(offer, nullptr) << id << " is not the same after a restart";
        EXPECT_TRUE(Await(Get<OffersManager>().TryExecute(offer))) << id;
    }
}

} // namespace
} // namespace game
