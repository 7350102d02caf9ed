#include "economy/pickups/LootFactory.h"
#include "frame/factories/FactoriesManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

// From left to right, each drop is a little older.
TEST(Shots, Loot)
{
    ManagersOnlyGame game;
    game.Instantiate("cameras/field");
    const Ref<LootFactory> loot = game.Get<FactoriesManager>().GetFactory<LootFactory>();
    for (float x = 4; x >= -4; --x) {
        loot->SpawnLoot("Coins", 1, {x, 0.5f, 3}, kIdentity).Forget();
        loot->SpawnLoot("Token", 1, {x, 0.5f, 0}, kIdentity).Forget();
        loot->SpawnDecorativeLoot("Coins", {x, 0.5f, -3}, kIdentity).Forget();
        game.RunFrames(3);
    }
    game.SaveShot("loot");
}

} // namespace

} // namespace game
