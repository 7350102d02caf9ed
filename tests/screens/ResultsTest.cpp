/*
 * Opens the win and lose screens straight through the UiManager, with no battle before them, and
 * checks which reward they show and when Continue takes effect. The fixture starts from a save
 * after the tutorial with the interface loaded, and the tests then find the widgets by path.
 */
#include "attributes/values/ReferenceAttributes.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/rewards/Rewards.h"
#include "engine/ui/Image.h"
#include "interface/elements/UiManager.h"
#include "interface/pointer/Interactable.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/results/ResultScreens.h"
#include "screens/startup/LoadingScreen.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class Results : public GameTest {
protected:
    Results() : GameTest(SavedGame::AfterTutorial()) { LoadInterface(); }

    // Waits until the screen is there, so that a test can set the reward on the result at once.
    template <class Screen>
    Ref<Screen> Show()
    {
        return Await(Get<UiManager>().ShowUiElement<Screen>(5));
    }

    std::shared_ptr<Sprite> SpriteOf(const std::string& itemId)
    {
        return Get<ItemsManager>().GetItemData(itemId)->template GetValueOr<StaticsTag, SpriteAttribute>();
    }
};

TEST_F(Results, AWinShowsItsLastItemRewardAndALossItsOnlyOne)
{
    const Ref<WinScreen> win = Show<WinScreen>();
    // The two rewards differ in item and amount, so showing the first instead of the last would
    // read +100.
    win->SetReward(ComplexReward(RewardList{Make<ItemReward>("Coins", 100), Make<ItemReward>("Token", 3)}));
    WaitFor("Continue");
    EXPECT_EQ(TextOf("Reward/Amount"), "+3");
    EXPECT_EQ(Find<Image>("Reward/Icon")->GetSprite(), SpriteOf("Token"));
    // Both screens use the same paths, so the first goes before the second is looked into.
    Get<UiManager>().HideUiElement(win);

    Show<LoseScreen>()->SetReward(ItemReward("Coins", 40));
    WaitFor("Continue");
    EXPECT_EQ(TextOf("Reward/Amount"), "+40");
    EXPECT_EQ(Find<Image>("Reward/Icon")->GetSprite(), SpriteOf("Coins"));
}

TEST_F(Results, ContinueWaitsForTheRevealAndLoadsTheMenuOnce)
{
    Show<LoseScreen>()->SetReward(ItemReward("Coins", 40));
    // It pops in at the end of the reveal, and only then takes taps.
    RunUntil([&] { return !FindAll("Continue").empty(); }, "the button");
    const Ref<Interactable> restart = Find<Interactable>("Continue");
    restart->PointerClick({});
    RunSeconds(0.2f);
    EXPECT_FALSE(Find<LoadingScreen>());

    WaitFor("Continue");
    RunSeconds(1);
    // Two clicks with no frame between them: a second load would show as a second Home Panel, and
    // the extra second below gives it time to appear.
    restart->PointerClick({});
    restart->PointerClick({});
    RunUntil([&] { return Find<MainMenuScreen>() != nullptr; }, "the menu");
    RunSeconds(1);
    EXPECT_EQ(FindAll("Home Panel").size(), 1u);
}

} // namespace
} // namespace game
