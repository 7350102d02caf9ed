/*
 * Adds the whole amount first, then spreads ten icon calls over about 0.35 seconds.
 */
#include "devtools/cheats/CurrencyShower.h"

#include "economy/inventories/InventoriesManager.h"
#include "engine/math/Random.h"

namespace game {
namespace {

constexpr int kIconCount = 10;
constexpr float kIconInterval = 0.035f;
constexpr float kScatterRadius = 0.7f;

} // namespace

// The parameters are taken by value because the coroutine goes on after its caller has returned.
Async<> ShowerCurrency(Ref<InventoriesManager> inventories, std::string itemId, int amount, Ref<Transform> source)
{
    inventories->AddItem(itemId, amount);
    for (int icon = 0; icon < kIconCount; ++icon) {
        co_await Delay(kIconInterval);
        // The source may be gone after a wait; the icons then stop, but the amount stays granted.
        if (!source)
            co_return;
        inventories->AddItemPosition(itemId, 1, source->Position() + Random::InsideUnitSphere() * kScatterRadius,
                                     false);
    }
}

} // namespace game
