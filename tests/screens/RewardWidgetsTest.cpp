/*
 * Tests task boards, the turning shop preview, customization slots, offer views and saved drop
 * counters through the game's managers. Several tests build a small object from JSON, change state
 * through a manager, run a few frames so that pending views can arrive, and then look at the
 * children of the object. Where a test needs other content or another save it calls Restart, and
 * what belongs to the managers is fetched anew after that.
 */
#include "economy/cases/CasesManager.h"
#include "economy/customizations/CustomizationsManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/offers/OfferAttributes.h"
#include "engine/serial/Serializer.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"
#include "interface/elements/UiManager.h"
#include "progression/tasks/TasksManager.h"
#include "screens/offers/ExpandableOfferViewsFactory.h"
#include "screens/offers/OfferContainers.h"
#include "screens/tasks/TaskViews.h"
#include "screens/tasks/TasksController.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class RewardWidgets : public GameTest {
protected:
    RewardWidgets()
    {
        LoadInterface();
        RunFrames(2);
    }
};

TEST_F(RewardWidgets, AnAutomaticBoardPaysEachReachedMilestoneOnceAndListsEachTaskOnce)
{
    // The rows go into an empty child of the test's own, so its child count is the number of rows.
    const auto board = Build(R"({ "extends": "ui/tasks/board#Daily",
        "components": { "TasksController": { "_isAutoClaimProgressReward": true },
                        "TasksContainer": { "_taskContainer": "List" } },
        "children": { "List": {} } })");
    DailyTasksManager& manager = Get<DailyTasksManager>();
    // An amount of 45 passes the milestones at 20 and 40 but not the one at 60. Paying either of
    // them twice would lift the balances above the 30 and 2 expected below.
    Get<InventoriesManager>().AddItem("Daily Experience", 45);

    // The second refresh comes while the first is still waiting for its rows.
    for (int refresh = 0; refresh < 2; ++refresh)
        board->GetComponent<TasksController>()->Initialize(manager.ActualTasksConfig(), manager);
    RunFrames(5);

    EXPECT_EQ(Get<InventoriesManager>().GetItemAmount("Coins"), 30);
    EXPECT_EQ(Get<InventoriesManager>().GetItemAmount("Token"), 2);
    EXPECT_EQ(StateOf(*manager.ActualTasksConfig()->DailyTasksRewards().at(60)), RewardState::NonCompleted);
    EXPECT_EQ(Find("List")->GetTransform()->ChildCount(), 4);
}

TEST_F(RewardWidgets, EveryBoardsMilestonesStandAtTheirThresholds)
{
    // The list type is spelled out because pointers to two different managers give no common type
    // to deduce.
    for (const TasksManager* board :
         std::initializer_list<TasksManager*>{&Get<DailyTasksManager>(), &Get<MainTasksManager>()}) {
        std::vector<int> thresholds;
        for (const auto& [threshold, milestone] : board->ActualTasksConfig()->DailyTasksRewards())
            thresholds.push_back(threshold);
        EXPECT_THAT(thresholds, testing::ElementsAre(20, 40, 60, 80, 100)) << "see ui/tasks/board";

        // The rewards of all tasks together must reach the last threshold, 100, or that milestone
        // could not be earned by doing the tasks.
        int attainable = 0;
        for (const auto& task : board->ActualTasksConfig()->Tasks())
            attainable += task->Reward()->Amount();
        EXPECT_GE(attainable, thresholds.back());
    }
}

TEST_F(RewardWidgets, ThePreviewFollowsTheFingerCoastsAndComesBackToRest)
{
    Await(Get<UiManager>().ShowUiElement<ShopScreen>(5));
    const Vector2 banner = Aim("Banner");
    const Ref<Transform> model = Get<DataManager>().GetData<Transform>("Shop Preview");
    // Folds the angle into -180 to 180, so that 350 reads as -10 and the comparisons below work on
    // both sides of rest.
    const auto turn = [&] { return std::remainder(model->EulerAngles().y, 360.0f); };

    Press(banner);
    MoveTo(banner + Vector2(2, 0));
    MoveTo(banner + Vector2(4, 0));
    const float dragged = turn();
    EXPECT_LT(dragged, 0);

    Lift();
    RunSeconds(1.5f);
    // With the finger gone, another 10 degrees the same way can only come from coasting.
    EXPECT_LT(turn(), dragged - 10);
    RunSeconds(6);
    EXPECT_NEAR(turn(), 0, 0.5f);
}

TEST_F(RewardWidgets, ACustomizationShowsOnlyTheLastOfQuickChoices)
{
    const auto slot = Build(R"({ "components": { "CustomizationObject": {
        "_customizationDataId": "Pedestal", "_customizationViewContainer": "." } } })")
                          ->GetTransform();
    // No frame runs between the choices, so their views are requested on top of each other. The
    // last name is no known option and must leave the Marble before it standing.
    for (const char* option : {"Marble", "Velvet", "Marble", "No Such Option"})
        Get<CustomizationsManager>().SetCustomizationOption("Pedestal", option);
    RunFrames(5);

    ASSERT_EQ(slot->ChildCount(), 1);
    EXPECT_THAT(slot->Child(0)->ObjectName(), testing::HasSubstr("Marble"));
}

TEST_F(RewardWidgets, ACustomizationChosenAgainIsShownAfreshButNotWhenItsObjectWakesAgain)
{
    const auto slot = Build(R"({ "components": { "CustomizationObject": {
        "_customizationDataId": "Pedestal", "_customizationViewContainer": "." } } })");
    RunFrames(5);
    ASSERT_EQ(slot->GetTransform()->ChildCount(), 1);
    const Ref<Transform> first = slot->GetTransform()->Child(0);

    // Waking the object again must keep the very same child, not build an equal one.
    slot->SetActive(false);
    slot->SetActive(true);
    RunFrames(5);
    EXPECT_EQ(slot->GetTransform()->Child(0), first) << "a pooled preview keeps what it shows";

    Get<CustomizationsManager>().SetCustomizationOption("Pedestal", "Velvet");
    RunFrames(5);
    ASSERT_EQ(slot->GetTransform()->ChildCount(), 1);
    EXPECT_NE(slot->GetTransform()->Child(0), first);
    // The reference reads false once its object is gone, so the old view was destroyed and not
    // just moved out of the slot.
    EXPECT_FALSE(first);
    EXPECT_THAT(slot->GetTransform()->Child(0)->ObjectName(), testing::HasSubstr("Velvet"));
}

TEST_F(RewardWidgets, AnOfferGetsTheViewOfItsOwnTypeElseTheFirstListedForABase)
{
    // Both views extend the same screen and differ only in address, so the object's name tells
    // which one was chosen.
    for (const char* view : {"plain", "premium"})
        AddContent(fmt::format("test/{}.json", view), R"({ "extends": "ui/screens/offer_details" })");
    // The offer is always a PremiumPackTypeAttribute. Its own type wins even when listed second;
    // with only bases listed the first one wins, so IAttribute beats OfferTypeAttribute in the
    // third case; an unrelated type gives no view.
    const struct {
        std::string views;
        const char* expected; // empty: no view
    } cases[] = {
        {R"("OfferTypeAttribute": "test/plain", "PremiumPackTypeAttribute": "test/premium")", "premium"},
        {R"("OfferTypeAttribute": "test/plain")", "plain"},
        {R"("IAttribute": "test/plain", "OfferTypeAttribute": "test/premium")", "plain"},
        {R"("NoAdsPackTypeAttribute": "test/plain")", ""},
    };
    for (const auto& [views, expected] : cases) {
        SCOPED_TRACE(views);
        AddContent("configs/offer_views.json",
                   R"({ "type": "ExpandableOfferViewsFactory", "_views": {)" + views + "} }");
        // The game starts over so that the factory is made from the config just replaced, and the
        // interface has to be loaded again with it.
        Restart();
        LoadInterface();
        RunFrames(2);

        auto& factory = *Get<FactoriesManager>().GetFactory<ExpandableOfferViewsFactory>();
        const Ref<AbstractOfferContainer> view = Await(factory.Get(Make<PremiumPackTypeAttribute>(), 5));
        if (!*expected) {
            EXPECT_FALSE(view);
            continue;
        }
        ASSERT_TRUE(view);
        EXPECT_EQ(view->GetTransform()->Parent(), Get<UiManager>().GetUiContainer(5)->GetTransform());
        EXPECT_THAT(view->GetTransform()->ObjectName(), testing::HasSubstr(expected));
        factory.Release(view);
    }
}

TEST_F(RewardWidgets, SavedDropCountersCountButSavedWeightsDoNot)
{
    // Looks the entry up on each call, because after Restart the one from the earlier game no
    // longer counts.
    const auto rare = [this] { return Get<CasesManager>().DropWeights().at("Wooden Case").at(1); };
    rare()->SetDropsAmount(1'000'000);
    std::string saved = Serialize(Get<CasesManager>().DropWeights(), SaveProfile::Typed);
    // Zeroes a weight in the saved text. If 2.5 is not found, replace throws out_of_range, so a
    // new weight in the content has to be followed here.
    saved.replace(saved.find("2.5"), 3, "0.0");
    Restart(SavedGame().With("DropWeights", saved));

    const RewardList drops = Get<CasesManager>().OpenPurchasedCase("Wooden Case");

    ASSERT_EQ(drops.size(), 2u);
    // The drop comes despite the zero in the save, so the weight was not taken from there. The
    // counter then falls from a million to under 40, which shows that the drop reset it.
    EXPECT_EQ(Cast<ItemReward>(drops.front())->ItemId(), "Token");
    EXPECT_LT(rare()->DropsAmount(), 40);
}

} // namespace
} // namespace game
