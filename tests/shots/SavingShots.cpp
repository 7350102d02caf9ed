/*
 * Pictures the notices shown when saving fails and when it works again, in the menu and in battle.
 * A hook makes file operations throw or lets them through, and coins given after the switch cause
 * something to be saved.
 */
#include "engine/storage/FileWriter.h"
#include "screens/cards/GachaContainer.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

#include <system_error>

namespace game {
namespace {

void FailAsOnAFullDisk(FileOperation, const std::filesystem::path&)
{
    // ENOSPC is the system's error for a device with no space left.
    throw std::system_error(ENOSPC, std::generic_category());
}

/// Once the notice has sprung open.
void ShootNotice(Driver& game, std::string_view notice, const std::string& name)
{
    game.RunUntil([&] { return game.IsVisible(notice); }, notice);
    game.RunSeconds(0.5f);
    game.SaveShot(name);
}

TEST(Shots, SavingNotice)
{
    MenuGame game(SavedGame::AtLevel(6).With("Player Name", "Ada"), {.draws = true});
    game.WaitForMenu();
    game.RunSeconds(1);
    SetFileOperationHook(&FailAsOnAFullDisk);
    game.Give("Coins", 100);
    ShootNotice(game, "Not Saving", "saving_failed_menu");

    game.StartBattle();
    game.RunSeconds(2);
    game.Tap(game.Find<GachaContainer>());
    game.RunSeconds(8);
    SetFileOperationHook(nullptr);
    game.Give("Coins", 100);
    ShootNotice(game, "Saving Again", "saving_again_battle");

    game.RunSeconds(4);
    SetFileOperationHook(&FailAsOnAFullDisk);
    game.Give("Coins", 100);
    ShootNotice(game, "Not Saving", "saving_failed_battle");
    // Taken away before the test ends, as the hook is set outside the game object.
    SetFileOperationHook(nullptr);
    game.Logs().TakeErrors();
}

} // namespace
} // namespace game
