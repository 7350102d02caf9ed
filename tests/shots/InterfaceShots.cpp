/*
 * Pictures two sample scenes after a fixed time, and a joystick that is held aside while the shot
 * is taken.
 */
#include "interface/elements/UiManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

TEST(Shots, InterfaceKit)
{
    Driver driver;
    driver.LoadScene("scenes/samples/kit");
    driver.RunSeconds(0.5f);
    driver.SaveShot("interface-kit");
}

TEST(Shots, Showcase)
{
    Driver driver;
    driver.LoadScene("scenes/samples/showcase");
    driver.RunSeconds(2.35f);
    driver.SaveShot("showcase");
}

TEST(Shots, Controls)
{
    ManagersOnlyGame game;
    game.LoadInterface();
    game.Await(game.Get<UiManager>().ShowUiElement<AbstractScreen>(6));
    const Vector2 thumb = game.Aim("Joystick");
    game.Press(thumb);
    // Not lifted before the shot, so the thumb is still 40 and 25 away from where it began.
    game.SlideTo(thumb + Vector2(40, 25), 0.5f);
    game.SaveShot("controls");
}

} // namespace
} // namespace game
