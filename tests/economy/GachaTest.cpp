/*
 * Checks how cards are picked, drawn, priced, sorted and unlocked, mainly on small pools that
 * StartWith writes as JSON. StartWith turns a list of cards into a gacha config, restarts the game
 * on it and loads the gacha. Draw then asks a fresh GachaDraw for three cards, while picks go
 * through the GachaManager and carry over from call to call until LoadGacha. The unlock test needs
 * no pool and the last test reads the shipped config, so neither calls StartWith.
 */
#include "economy/gacha/GachaDraw.h"

#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationsManager.h"
#include "battle/levels/LevelsManager.h"
#include "battle/units/UnitAttributes.h"
#include "economy/gacha/GachaManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemAttributes.h"
#include "economy/purchases/PriceAttributes.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::UnorderedElementsAre;
using Ids = std::vector<std::string>;

Ids IdsOf(const GachaInfoList& infos)
{
    Ids ids;
    std::ranges::transform(infos, std::back_inserter(ids), &GachaInfo::Id);
    return ids;
}

class CardPool : public GameTest {
protected:
    // One card of the pool. entry and statics are pasted into the JSON as they are: entry has no
    // leading comma, while statics must begin with one because it follows IdAttribute. By default
    // a card weighs 10 and can be picked once.
    struct Card {
        std::string id;
        Ids categories;
        std::string entry = R"("_weight": 10, "_amount": 1)";
        std::string statics = {};
    };

    void StartWith(const std::vector<Card>& cards)
    {
        std::string data;
        std::string infos;
        for (const Card& card : cards) {
            const char* comma = data.empty() ? "" : ",";
            data += fmt::format(R"({0} "{1}": {{"_attributes": {{"StaticsTag": {{"IdAttribute": "{1}" {2}}}}}}})",
                                comma, card.id, card.statics);
            std::string categories;
            for (const std::string& category : card.categories)
                categories += fmt::format(R"({}"{}Category")", categories.empty() ? "" : ",", category);
            infos +=
                fmt::format(R"({}{{"_id": "{}", "_categories": [{}], {}}})", comma, card.id, categories, card.entry);
        }
        AddContent("configs/gacha.json",
                   fmt::format(R"({{"type": "GachaConfig", "_sameCategoryIncrease": 1.5, "_heroesCategoryIncrease": 3,
                                    "_gachaData": {{{}}}, "_gachaInfo": [{}]}})",
                               data, infos));
        // The content must be in place before the restart, so that the new game reads it.
        Restart();
        Pool().LoadGacha();
    }

    GachaManager& Pool() { return Get<GachaManager>(); }
    Ids Draw(int playerLevel) { return IdsOf(GachaDraw(Pool()).ShuffleDefaultSelection(3, playerLevel)); }
};

TEST_F(CardPool, PicksShiftTheDropChances)
{
    StartWith({{"A", {"KatanaBoy"}, R"("_weight": 10, "_amount": 3)"},
               {"B", {"KatanaBoy", "Units"}, R"("_weight": 10, "_amount": 2)"},
               {"C", {"Heroes"}, R"("_weight": 20, "_amount": 1)"},
               {"D", {"Skills"}, R"("_weight": 5, "_amount": 1)"}});
    EXPECT_FALSE(Pool().AnyGachaSelected());

    // The expected chances fit weights that shift with each pick. After A they are 7.5, 15, 20 and
    // 5, which sum to 47.5, and 7.5 / 47.5 is 15.79%. Picking D uses it up and triples C to 60, so
    // C has 60 / 82.5, or 72.73%. Picking C leaves A and B at 1 to 2. The picks add up, so their
    // order matters.
    const std::pair<const char*, std::vector<float>> kPicks[] = {
        {"A", {15.79f, 31.58f, 42.11f, 10.53f}}, {"D", {9.09f, 18.18f, 72.73f, 0}}, {"C", {33.33f, 66.67f, 0, 0}}};
    for (const auto& [pick, expected] : kPicks) {
        ASSERT_TRUE(Pool().TrySelect(pick));
        std::vector<float> chances;
        std::ranges::transform(Pool().GetGacha().GachaInfos(), std::back_inserter(chances), &GachaInfo::DropChance);
        EXPECT_THAT(chances, Pointwise(FloatNear(0.01f), expected)) << "after " << pick;
    }
    EXPECT_TRUE(Pool().AnyGachaSelected());
}

TEST_F(CardPool, APrerequisiteLocksAgainInEveryBattle)
{
    // Either A or B is enough to open Tier. Each has one copy, so the picked one leaves the draw
    // as Tier enters it.
    StartWith({{"A", {}}, {"B", {}}, {"Tier", {}, R"("_weight": 1, "_amount": 1, "_after": ["A", "B"])"}});
    for (const std::string first : {"A", "B", "A"}) {
        EXPECT_THAT(Draw(4), UnorderedElementsAre("A", "B"));
        Pool().TrySelect(first);
        EXPECT_THAT(Draw(4), UnorderedElementsAre(first == "A" ? "B" : "A", "Tier"));
        // Clears the picks; without it the next round would start with Tier open and a card gone.
        Pool().LoadGacha();
    }
}

TEST_F(CardPool, APricedCardIsPaidForOrRefused)
{
    const std::string price =
        R"(, "PriceAttribute": {"_value": {"type": "ItemPrice", "_itemId": "Coins", "_amount": 9000}})";
    StartWith({{"Dear", {}, R"("_weight": 1, "_amount": 2)", price}});
    Get<InventoriesManager>().AddItem("Coins", 9000);
    EXPECT_TRUE(Pool().TrySelect("Dear"));
    // A second copy is left, but the first pick spent all 9000 coins.
    EXPECT_FALSE(Pool().TrySelect("Dear"));
    EXPECT_THAT(IdsOf(Pool().SelectedGachaInfos()), ElementsAre("Dear"));
}

TEST_F(CardPool, TheDrawWidensWithThePlayersLevel)
{
    StartWith({{"U1", {"Units"}},
               {"U2", {"Heroes"}},
               {"N1", {"Normal"}},
               {"N2", {"Normal"}},
               {"S1", {"Special"}},
               {"S2", {"Special"}},
               {"S3", {"Special"}},
               {"M1", {"Mystery", "Mimic"}}});
    EXPECT_THAT(Draw(3), UnorderedElementsAre("U1", "U2"));
    EXPECT_THAT(IdsOf(GachaDraw(Pool()).ShuffleFullGachaSelection(3, *Make<MysteryCategory>())), ElementsAre("M1"));

    // Pairs of player level and the number of Special cards among the three drawn: none at 4, one
    // at 5 and 11, two at 12.
    for (const auto [level, specials] : {std::pair(4, 0), {5, 1}, {11, 1}, {12, 2}}) {
        // The draw is random, so the counts are checked twenty times per level; the set shows that
        // no card comes twice in one draw.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const Ids drawn = Draw(level);
            EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
            EXPECT_EQ(std::ranges::count(drawn, 'S', [](const auto& id) { return id[0]; }), specials) << level;
            EXPECT_EQ(std::ranges::count(drawn, "M1"), 0);
        }
    }
}

TEST_F(CardPool, OffersFewerCardsWhenTheEligibleOnesRunOut)
{
    StartWith({{"D1", {"DamagePassive"}},
               {"D2", {"DamagePassive"}},
               {"D3", {"DamagePassive"}},
               {"Speed", {"AttackSpeedPassive"}}});
    // Three cards are asked for and two come: the DamagePassive cards share a category, and only
    // one of them is offered.
    EXPECT_THAT(Draw(4), UnorderedElementsAre("Speed", testing::StartsWith("D")));
    EXPECT_THROW(GachaDraw::GetGachaByChance({}), Error);
}

TEST_F(CardPool, SortsByRarityThenByEarlierPicks)
{
    const std::string once = R"("_weight": 1, "_amount": 1)";
    const std::string group = R"(, "GachaGroupAttribute": {"_groupName": "Tier"})";
    StartWith({{"Plain", {}},
               {"Normal", {"Normal"}},
               {"Unit", {"Units"}},
               {"Hero", {"Heroes"}},
               {"Rare", {"Rare"}},
               {"Tier 2", {"Rare"}, once, group},
               {"Legend", {"Legendary"}},
               {"Tier 1", {"Rare"}, once, group}});
    // Tier 2 shares a group with this pick, which is what lifts it above Rare, a card of the same
    // rarity.
    Pool().TrySelect("Tier 1");
    GachaInfoList cards = Pool().GetGacha().GachaInfos();
    cards.pop_back();
    const GachaDraw draw(Pool());

    draw.SortOrder(cards);
    EXPECT_THAT(IdsOf(cards), ElementsAre("Legend", "Tier 2", "Rare", "Hero", "Unit", "Normal", "Plain"));
    cards.resize(3);
    draw.PutFirst(cards, "Rare");
    EXPECT_THAT(IdsOf(cards), ElementsAre("Rare", "Legend", "Tier 2"));
    // Unit is not in the list, so it takes the place of the first card, and the length stays
    // three.
    draw.PutFirst(cards, "Unit");
    EXPECT_THAT(IdsOf(cards), ElementsAre("Unit", "Legend", "Tier 2"));
}

TEST_F(CardPool, UnlocksWaitAcrossRestartsUntilTheyAreShown)
{
    Pool().RegisterGachaUnlock("Seen");
    Pool().ConfirmGachaUnlock("Seen");
    // Registering a confirmed unlock again must not set its flag back to false.
    Pool().RegisterGachaUnlock("Seen");
    Pool().RegisterGachaUnlock("New");
    Restart();
    EXPECT_EQ(Pool().GachaUnlockShown(), (GachaManager::UnlockFlags{{"Seen", true}, {"New", false}}));
}

TEST_F(CardPool, EveryShippedCardIsComplete)
{
    const GachaConfig& config = Get<GachaConfig>();
    // The heroes' first rage cards are shown at their unlock, but never drawn.
    const std::vector<std::string> undrawn{"Rage Katana Boy 1", "Rage Kunai Girl 1", "Rage Cowboy Girl 1"};
    for (const std::string& id : undrawn)
        EXPECT_EQ(Pool().GetGachaData(id)->Id(), id);
    // Data without a draw entry is allowed for the undrawn cards alone, so a new card that lacks
    // one fails here.
    EXPECT_EQ(config.GetGachaData().size(), config.GetGachaInfo().size() + undrawn.size());
    for (const std::shared_ptr<GachaInfo>& info : config.GetGachaInfo()) {
        SCOPED_TRACE(info->Id());
        const Ref<GachaData> card = Pool().GetGachaData(info->Id());
        EXPECT_EQ(card->Id(), info->Id());
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_NE((card->GetValueOr<StaticsTag, DescriptionAttribute>()), "");
        EXPECT_TRUE(info->Categories().HasKind<RarityCategory>());
        EXPECT_EQ(info->Categories().HasKind<MysteryCategory>(), info->Categories().HasKind<MimicCategory>());
        EXPECT_FALSE((card->ContainAttribute<StaticsTag, PriceAttribute>()));
        if (info->Categories().HasKind<UnitsCategory>())
            EXPECT_EQ(info->Id(), (card->GetValueOr<StaticsTag, UnitAttribute>()));
        if (const auto set = card->GetAttribute<StaticsTag, OperationSetIdAttribute>())
            EXPECT_NE(Get<OperationsManager>().GetOperationSetData(set->Value()), nullptr);
    }
}

} // namespace
} // namespace game
