/*
 * Saves pictures of the main screens in four window shapes, from tall to square, by having
 * TourMainScreens walk the game and shooting at each of its stops.
 */
#include "support/game/ScreenTour.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void ShootScreens(std::string_view shape, Vector2Int size)
{
    TourMainScreens(size, true, [&](MenuGame& game, std::string_view screen) {
        game.SaveShot(fmt::format("aspect_{}_{}", shape, screen));
    });
}

TEST(Shots, Aspect9x21)
{
    ShootScreens("9x21", {540, 1260});
}

TEST(Shots, Aspect9x16)
{
    ShootScreens("9x16", {540, 960});
}

TEST(Shots, Aspect3x4)
{
    ShootScreens("3x4", {720, 960});
}

TEST(Shots, AspectWide)
{
    ShootScreens("wide", {960, 960});
}

} // namespace
} // namespace game
