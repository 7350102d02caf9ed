/*
 * Plays the main menu through taps, swipes and typing, and checks the labels, badges, balances and
 * saves that result. Tests on the fixture start at level 5 with the menu already up, while those
 * that need a special save build their own game and wait for the menu themselves. Many steps are
 * followed by a short run of time, because panels, pages and hints change over several frames.
 * Restarts in the middle of a test show what was saved and what was only on screen.
 */
#include "battle/levels/LevelsManager.h"
#include "battle/steps/ResultSteps.h"
#include "economy/purchases/Prices.h"
#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/talents/UpgradablePerkContainer.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class Menu : public ::testing::Test, public MenuGame {
protected:
    Menu() : MenuGame(SavedGame::AtLevel(5)) { WaitForMenu(); }

    // Changes are laid over the existing save and do not replace it: the avatar test passes only
    // an avatar here and still finds the name typed before.
    void Reopen(const SavedGame& changes = {})
    {
        Restart(changes);
        WaitForMenu();
    }

    // A positive distance drags to the right and pages to an earlier level, a negative one to a
    // later level. The wait lets the swap end, since input during a swap is ignored.
    void Swipe(float distance)
    {
        const Vector2 start(270, 480);
        Drag(start, start + Vector2(distance, 0));
        RunSeconds(0.4f);
    }

    void BuyPower(int times)
    {
        for (int bought = 0; bought < times; ++bought) {
            Tap("Power/Buy");
            RunSeconds(0.2f);
        }
    }

    float MarkerX() const { return Find("Path/Fill")->GetTransform()->Position().x; }
};

TEST(Consolation, IsAShareForEachWaveSurvivedInTensAndNeverNegative)
{
    // The wave in progress does not count as survived: 5 started of 8 means 4 survived, and half
    // of 100 is 50. With 6 of 10, half of 50 is 25, which goes down to 20. No wave started and a
    // level without waves both give 0, the latter with no division by zero.
    const struct {
        int winAmount, wavesStarted, wavesCount, expected;
    } cases[] = {{100, 5, 8, 50}, {100, 10, 10, 80}, {50, 6, 10, 20}, {100, 1, 8, 0}, {100, 0, 4, 0}, {100, 3, 0, 0}};
    for (const auto& [winAmount, wavesStarted, wavesCount, expected] : cases)
        EXPECT_EQ(LoseLevelBehaviour::Consolation(winAmount, wavesStarted, wavesCount), expected) << wavesStarted;
}

TEST(MenuOnASave, AHugeSavedLoopNamesALevelThatPlayCouldReach)
{
    MenuGame game(SavedGame::AtLevel(12).With("Levels", R"({"Tutorial": 1, "Base": 12, "Loop": 2147483647})"));
    game.WaitForMenu();
    // Adding 12 to the saved loop as it stands would overflow an int, so the loop is held to a far
    // lower value. The log still names the number that was saved.
    EXPECT_THAT(game.TextOf("Level Name"), testing::StartsWith("1000012. "));
    EXPECT_TRUE(game.Logs().TakeError("The save \"Levels\" holds 2147483647 for Loop"));
}

TEST(MenuOnASave, TheNameIsCutToWhatItsFieldShowsWhenReadAndWhenTyped)
{
    std::string huge; // of a full-width letter, as wide as any
    for (int letter = 0; letter < 1'000'000; ++letter)
        huge += "\u6f22";
    MenuGame game(SavedGame::AtLevel(5).With("Player Name", huge));
    game.WaitForMenu();
    const auto label = game.Find<Text>("Name/Label");
    // Each letter takes three bytes in UTF-8, so 24 bytes are eight whole characters and the cut
    // splits none of them.
    EXPECT_EQ(label->GetText(), huge.substr(0, 8 * 3));
    EXPECT_FALSE(label->IsOverflowing());
    game.Quit();
    const std::string saved = game.Saves().texts.at("Player Name");
    // Comparing inside EXPECT_TRUE keeps a failure from printing a text of up to three million
    // bytes; the message gives its size instead.
    EXPECT_TRUE(saved == huge.substr(0, 8 * 3)) << "saved as shown, not " << saved.size() << " bytes";

    game.RestartOn(SavedGame::AtLevel(5));
    game.WaitForMenu();
    game.Tap("Name");
    // Sixteen letters are typed and eight stay, the same limit as for the saved name.
    game.TypeText("WWWWWWWWWWWWWWWW");
    EXPECT_EQ(game.Find<Text>("Name/Label")->GetText(), "WWWWWWWW");
    EXPECT_FALSE(game.Find<Text>("Name/Label")->IsOverflowing());
    game.Quit();
    EXPECT_EQ(game.Saves().texts.at("Player Name"), "WWWWWWWW");
}

TEST(MenuOnASave, ABrokenCharacterInTheSavedNameIsShownAndSavedAsAReplacement)
{
    // An overlong "/" and a surrogate, which UTF-8 may not carry.
    MenuGame game(SavedGame::AtLevel(5).With("Player Name", "Ad\xC0\xAF\xED\xA0\x80"));
    game.WaitForMenu();
    const std::string x = "\uFFFD";
    // Each bad byte gets a replacement of its own: two for the overlong slash and three for the
    // surrogate. With "Ad" that makes seven characters, which still fit the field.
    const std::string mended = "Ad" + x + x + x + x + x;
    EXPECT_EQ(game.Find<Text>("Name/Label")->GetText(), mended);
    game.Quit();
    EXPECT_EQ(game.Saves().texts.at("Player Name"), mended);
}

TEST_F(Menu, TheSelectorPagesThroughTheLevelsReached)
{
    EXPECT_EQ(TextOf("Level Name"), "5. Golden Dunes");
    // Level 5 is the last one reached, so Next has nowhere to go, and a drag of 40 is too short to
    // turn a page.
    Tap("Home Panel/Next");
    Swipe(40);
    EXPECT_EQ(TextOf("Level Name"), "5. Golden Dunes");

    Tap("Home Panel/Previous");
    Tap("Home Panel/Previous");
    EXPECT_EQ(TextOf("Level Name"), "4. Royal Meadow") << "the second tap falls within the swap";

    // Leaving the tab in the middle of a swap must clear the outgoing island and bring the
    // selector back to the last level reached.
    Tap("Upgrade Tab");
    Tap("Home Tab");
    EXPECT_TRUE(FindAll("Island Ghost").empty());
    EXPECT_EQ(TextOf("Level Name"), "5. Golden Dunes");

    // Four swipes lead from level 5 to level 1; the fifth has to stay there.
    for (int swipes = 0; swipes < 5; ++swipes)
        Swipe(100);
    EXPECT_EQ(TextOf("Level Name"), "1. Sunny Meadow");
    Swipe(-100);
    EXPECT_EQ(Get<LevelsManager>().GetTotalLevelFromSelected(), 2);

    StartBattle();
    EndBattle(true);
    LeaveResult();
    EXPECT_GT(Balance("Coins"), 0);
    EXPECT_EQ(Get<LevelsManager>().LastTotalLevel(), 5) << "a replay advances nothing";
}

TEST_F(Menu, TheDeckIsLockedBeforeLevelFive)
{
    Reopen(SavedGame::AtLevel(4));
    Tap("Deck Tab");
    RunSeconds(1);
    // The locked tab opens no panel but shows a hint, still at full size after one second and gone
    // by 2.2.
    EXPECT_TRUE(FindAll("Deck Panel").empty());
    EXPECT_EQ(Find("Lock Hint")->GetTransform()->LocalScale(), kOne);
    RunSeconds(1.2f);
    EXPECT_EQ(Find("Lock Hint")->GetTransform()->LocalScale(), kZero);
}

TEST_F(Menu, ShowsTheSavedAvatarAndTheNameAsPlainText)
{
    const auto boy = Find<Image>("Avatar/Face")->GetSprite();
    Tap("Top Bar/Name");
    TypeText("<b>Ada");
    RunFrames(2);
    Reopen(SavedGame().With("Avatar", "1"));
    EXPECT_NE(Find<Image>("Avatar/Face")->GetSprite()->Address(), boy->Address());
    EXPECT_EQ(TextOf("Top Bar/Name/Label"), "<b>Ada");
    // Three characters of tag and three of name make six, so the tag is drawn as text and not read
    // as markup.
    EXPECT_EQ(Find<Text>("Top Bar/Name/Label")->CharacterCount(), 6);
}

TEST_F(Menu, BadgesGoOutWhenTheRaisedPriceCannotBePaid)
{
    // What is left after one purchase would pay the old price, but not the new one.
    Give("Coins", 105);
    // The two upgrades take 10 each and leave 22. The card bought later takes another 10, and the
    // 12 left are below its raised price.
    Give("Token", 42);
    for (const char* hero : {"Kunai Girl", "Cowboy Girl"})
        Await(Get<UpgradeManager>().TryUpgrade(hero, Make<ItemPrice>("Token", 10)));
    EXPECT_TRUE(IsVisible("Upgrade Tab/Alert"));
    EXPECT_TRUE(IsVisible("Deck Tab/Alert"));

    Tap("Upgrade Tab");
    BuyPower(2);
    // Two purchases took 50 of the 105 coins, and the 55 left do not reach the third price.
    EXPECT_EQ(Balance("Coins"), 55);
    EXPECT_FALSE(IsVisible("Upgrade Tab/Alert"));

    Tap("Deck Tab");
    Tap("Card 1");
    Tap("Pop-up/Buy");
    EXPECT_EQ(Balance("Token"), 12);
    EXPECT_FALSE(IsVisible("Deck Tab/Alert"));
}

// The deck's cards stand wider than a card's pop-up: a badge at the edge of one would seem to be the pop-up's.
TEST_F(Menu, ACardsPopUpHidesTheDeckBehindIt)
{
    Give("Token", 42);
    Tap("Deck Tab");
    RunSeconds(0.2f);
    EXPECT_TRUE(IsVisible("Card 2/View/Alert"));
    Tap("Card 2");
    for (const char* card : {"Card 1", "Card 2", "Card 3"})
        EXPECT_FALSE(IsVisible(card)) << card;
    Tap("Pop-up/Close");
    RunSeconds(0.2f);
    EXPECT_TRUE(IsVisible("Card 2/View/Alert"));
}

TEST_F(Menu, ADeckCardCostsWhatItShows)
{
    AddContent("configs/upgrades.json", R"({ "type": "UpgradeConfig", "_upgradeDatabaseKey": "Other Upgrades",
        "_startingUpgradeLevel": { "Katana Boy": 2 }, "_upgrades": ["test/card"] })");
    AddContent("test/card.json", R"({ "extends": "data/upgrades/deck#Katana Boy",
        "_attributes": { "StaticsTag": { "PriceStepPercentAttribute": 0.27 } } })");
    // The fixture has already opened a menu on the shipped upgrades, so the new ones need a
    // restart to be read. They hold one card, which leaves the second place empty.
    Reopen();
    Give("Token", 12);
    Tap("Deck Tab");
    EXPECT_TRUE(FindAll("Card 2/View").empty());
    Tap("Card 1");
    EXPECT_EQ(TextOf("Pop-up/Buy/Label"), "12");
    // The balance equals the price shown, so the first tap takes all 12. The second finds nothing
    // to pay with, and the level rises only once, from 2 to 3.
    Tap("Pop-up/Buy");
    Tap("Pop-up/Buy");
    EXPECT_EQ(Balance("Token"), 0);
    EXPECT_EQ(TextOf("Pop-up/Rarity"), "Level 3");
    EXPECT_EQ(Find<Text>("Pop-up/Buy/Label")->GetColor().g, 0);
}

TEST_F(Menu, TheTalentPathResumesWhereItWasLeftEvenInThePageTurn)
{
    Give("Coins", 9000);
    Tap("Upgrade Tab");
    RunSeconds(0.2f);
    const float start = MarkerX();
    BuyPower(5);
    Reopen();
    Tap("Upgrade Tab");
    RunSeconds(0.2f);
    EXPECT_TRUE(IsVisible("Slot 1/Tick"));
    // Five purchases bring the marker exactly to the first slot, and a restart must put it back
    // there.
    EXPECT_NEAR(MarkerX(), Find("Slot 1")->GetTransform()->Position().x, 0.01f);

    BuyPower(5);
    ASSERT_TRUE(Get<TalentsManager>().IsFirstTalentReached()) << "the page has yet to turn";
    // Restarting before the page turns must open on the next page: its first slot is step 15, not
    // yet reached, and the marker is back at its start.
    Reopen();
    Tap("Upgrade Tab");
    RunSeconds(0.2f);
    EXPECT_EQ(TextOf("Slot 1/Step"), "15");
    EXPECT_FALSE(IsVisible("Slot 1/Tick"));
    EXPECT_NEAR(MarkerX(), start, 0.01f);

    BuyPower(10);
    // This time the page turn is left to finish, so the slot tapped next belongs to the new page.
    RunSeconds(3);
    Tap("Slot 1/Medal");
    EXPECT_EQ(TextOf("Info/Description"), "Turrets deal +10% damage.\nTotal: +20%");
}

TEST(TalentPath, TheLastPagesLeaveTheirPaddingOutAndAClosedPanelHearsNoSlot)
{
    MenuGame game(SavedGame::AtLevel(5).With("Upgrades", R"({"General Upgrade": 100})"));
    game.WaitForMenu();
    game.Give("Coins", 1'000'000);
    game.Tap("Upgrade Tab");
    game.RunSeconds(0.2f);
    for (int bought = 0; bought < 10; ++bought) {
        game.Tap("Power/Buy");
        game.RunSeconds(0.2f);
    }
    game.RunSeconds(3);
    EXPECT_EQ(game.TextOf("Slot 1/Name"), "Toughness");
    // The slot is looked up anew on each call, so this also works after the restart further down.
    const auto scaleOf = [&](std::string_view slot) {
        return game.Find<UpgradablePerkContainer>(slot)->GetTransform()->LocalScale();
    };
    for (const char* slot : {"Slot 3", "Slot 4"})
        EXPECT_EQ(scaleOf(slot), kZero) << slot;

    const Ref<UpgradablePerkContainer> first = game.Find<UpgradablePerkContainer>("Slot 1");
    game.Tap("Home Tab");
    // Raising the event by hand stands in for a click on a slot while the panel is closed. Had the
    // panel still been listening, the info would be open on return.
    first->OnContainerClicked.Raise(*first);
    game.Tap("Upgrade Tab");
    game.RunSeconds(0.2f);
    EXPECT_FALSE(game.IsVisible("Info"));
    game.Tap("Slot 1/Medal");
    EXPECT_TRUE(game.IsVisible("Info")) << "once open, it hears its slots again";

    game.Restart();
    game.WaitForMenu();
    game.Tap("Upgrade Tab");
    game.RunSeconds(0.2f);
    // The same place had scale zero after the page turned in play, but a fresh opening keeps it at
    // full scale and hides only the medal.
    EXPECT_EQ(scaleOf("Slot 4"), kOne) << "a new opening holds the empty talent there";
    EXPECT_FALSE(game.IsVisible("Slot 4/Medal"));
}

} // namespace
} // namespace game
