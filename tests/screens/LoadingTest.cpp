#include "screens/loading/LoadingManager.h"

#include "battle/levels/LevelsManager.h"
#include "interface/pointer/Interactable.h"
#include "screens/startup/GenderSelectionScreen.h"
#include "screens/startup/LoadingScreen.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class Loading : public testing::Test, public GameDriver {
protected:
    void Launch(const SavedGame& saved = {})
    {
        for (const char* scene : {"Menu", "Lesson", "Kept"})
            AddContent(fmt::format("test/{}.json", scene),
                       fmt::format(R"({{"children": {{"{} Root": {{}}}}}})", scene));
        AddContent("test/Broken.json", R"({"children": {"Root": {"components": {"NoSuchComponent": {}}}}})");
        AddContent("configs/loading.json", R"({"type": "LoadingConfig",
            "_basicsLoadingData": {"_loadingParameters": ["scenes/interface"]},
            "_tutorialLoadingData": {"_loadingParameters": ["test/Lesson", {"_assetReference": "test/Kept", "_isUnloadable": true}]},
            "_mainMenuLoadingData": {"_loadingParameters": ["test/Broken", "test/Menu"]}})");
        Restart(saved);
    }
};

TEST_F(Loading, ANewPlayerChoosesAnAvatarAndThenGetsTheTutorialUntilItIsWon)
{
    Launch();
    WaitFor<GenderSelectionScreen>();
    Tap("Girl");
    const Ref<Interactable> confirm = Find<Interactable>("Confirm");
    confirm->PointerClick({});
    confirm->PointerClick({});
    WaitFor("Lesson Root");
    RunUntil([&] { return !Find<LoadingScreen>() && !Find<GenderSelectionScreen>(); });
    RunSeconds(1);
    EXPECT_EQ(FindAll("Lesson Root").size(), 1u) << "a double tap loads once";

    Restart();
    WaitFor("Lesson Root");
    EXPECT_EQ(Saves().texts["Avatar"], "1");
    EXPECT_EQ(Get<LevelsManager>().SelectedSequenceId(), "Tutorial");
}

TEST_F(Loading, ASwitchSparesKeptScenesAndGetsPastABrokenOne)
{
    Launch(SavedGame().With("Avatar", "0"));
    WaitFor("Kept Root");
    RunSeconds(1);
    Await(Get<LoadingManager>().LoadMainMenu());

    EXPECT_THAT(Logs().TakeErrors(), testing::ElementsAre(testing::HasSubstr("test/Broken")));
    EXPECT_EQ(FindAll("Menu Root").size(), 1u);
    EXPECT_EQ(FindAll("Kept Root").size(), 1u);
    EXPECT_TRUE(FindAll("Lesson Root").empty());
    EXPECT_NE(Find<LoadingScreen>(), nullptr);
}

} // namespace
} // namespace game
