#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "engine/ui/Text.h"
#include "screens/startup/LoadingScreen.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

#include <system_error>

namespace game {
namespace {

void FailEveryWrite(FileOperation, const std::filesystem::path&)
{
    throw std::system_error(ENOSPC, std::generic_category());
}

/// Writes fail as on a full disk while it lives.
class FullDisk {
public:
    FullDisk() { SetFileOperationHook(&FailEveryWrite); }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { SetFileOperationHook(nullptr); }
};

/// How often, and for how long, each notice comes into sight, looked at after every frame.
class NoticeWatch {
public:
    explicit NoticeWatch(Driver& game) : _game(game) {}

    void Run(float seconds)
    {
        for (int frame = 0; frame < RoundToInt(seconds / Driver::kFrame); ++frame) {
            _game.RunFrames();
            for (Sightings& notice : _notices) {
                const bool isShown = _game.IsVisible(notice.name);
                notice.times += isShown && !notice.isShown;
                notice.seconds += isShown ? Driver::kFrame : 0;
                notice.isShown = isShown;
            }
        }
    }

    int Times(std::string_view name) const { return Of(name).times; }
    float Seconds(std::string_view name) const { return Of(name).seconds; }

private:
    struct Sightings {
        std::string_view name;
        int times = 0;
        float seconds = 0;
        bool isShown = false;
    };

    const Sightings& Of(std::string_view name) const { return *std::ranges::find(_notices, name, &Sightings::name); }

    Driver& _game;
    Sightings _notices[2] = {{"Not Saving"}, {"Saving Again"}};
};

/// Every error logged must be of a write that failed.
void TakeFailedWrites(Driver& game)
{
    for (const std::string& error : game.Logs().TakeErrors())
        EXPECT_NE(error.find("Could not write"), std::string::npos) << error;
}

TEST(SavingNotice, IsShownOnceForAStretchOfFailedSavesAndOnceWhenTheyLandAgain)
{
    MenuGame game(SavedGame::AtLevel(5));
    game.WaitForMenu();
    DataFolder& folder = GetSystem<DataFolder>();
    std::vector<bool> told;
    folder.OnSavingChanged.Subscribe(&folder, [&told](bool isSaving) { told.push_back(isSaving); });
    NoticeWatch watch(game);
    const int coins = game.Balance("Coins");
    game.Give("Coins", 10);
    watch.Run(2);
    // The writer's thread lands a save in its own time, which the frames of a fast build outrun.
    folder.FinishWrites();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(watch.Times("Not Saving") + watch.Times("Saving Again"), 0);

    {
        const FullDisk full;
        // Saves that fail well past the time that the notice stays.
        for (int save = 0; save < 5; ++save) {
            game.Give("Coins", 10);
            watch.Run(3);
            if (save == 0) {
                EXPECT_EQ(game.TextOf("Not Saving/Title"), "Your progress is not being saved");
                EXPECT_FALSE(game.Find<Text>("Not Saving/Line")->IsOverflowing());
            }
        }
        EXPECT_EQ(told, std::vector{false});
        EXPECT_FALSE(folder.IsSaving());
        EXPECT_EQ(watch.Times("Not Saving"), 1);
        EXPECT_GT(watch.Seconds("Not Saving"), 6);
        EXPECT_LT(watch.Seconds("Not Saving"), 8);
    }
    EXPECT_EQ(game.Balance("Coins"), coins + 60);
    TakeFailedWrites(game);

    game.Give("Coins", 10);
    watch.Run(2);
    folder.FinishWrites();
    watch.Run(4);
    EXPECT_EQ(told, (std::vector{false, true}));
    EXPECT_TRUE(folder.IsSaving());
    EXPECT_EQ(watch.Times("Saving Again"), 1);
    EXPECT_GT(watch.Seconds("Saving Again"), 2);
    EXPECT_EQ(watch.Times("Not Saving"), 1);

    // The quit's own failure has no screen left to be told on.
    {
        const FullDisk full;
        game.Give("Coins", 10);
        game.Quit();
    }
    EXPECT_EQ(told.size(), 2u);
    TakeFailedWrites(game);
}

TEST(SavingNotice, IsShownFromTheFirstScreenOnAFolderThatTakesNoWrites)
{
    const FullDisk full;
    MenuGame game(SavedGame::AtLevel(5));
    game.RunUntil([&game] { return game.IsVisible("Not Saving"); }, "the notice");
    EXPECT_TRUE(game.Find<LoadingScreen>()) << "shown only once the menu was up";
    game.WaitForMenu();
    TakeFailedWrites(game);
}

} // namespace
} // namespace game
