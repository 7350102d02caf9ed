#pragma once

#include "support/game/MenuGame.h"

namespace game {

/// The main screens, in the order in which a player at level 6 meets them: "avatar_choice", "menu_home", "menu_deck",
/// "menu_upgrades", "shop", "tasks", "card_choice", "battle", "pause" and "won". Each is visited once it has settled.
void TourMainScreens(Vector2Int screenSize, bool draws,
                     const std::function<void(MenuGame& game, std::string_view screen)>& visit);

} // namespace game
