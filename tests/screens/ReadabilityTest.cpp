/*
 * Plays from the first launch through menu, battle, cards, pause and both results, and at each
 * stop collects text drawn too small and press targets too small for a thumb. BoxOf brings an
 * element into the reference pixels of its canvas, IsSeen drops what is hidden, and Strains holds
 * the rest against the two limits. The test gathers the complaints under the name of the stop and
 * checks them only at the end, so one run reports on the whole road.
 */
#include "battle/experience/PlayerLevelController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/buttons/Button.h"
#include "interface/pointer/Interactable.h"
#include "screens/cards/GachaContainer.h"
#include "screens/cards/GachaScreen.h"
#include "screens/results/ResultScreens.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kSmallestText = 30;    // reference pixels of a 1080 x 1920 screen
constexpr float kSmallestTarget = 120; // the same, on each side

bool IsSeen(const GameObject& object)
{
    // Group alphas multiply, and a disabled group counts as 1. Groups at 0.5 and 0.1 give 0.05,
    // which is under the limit below and so unseen.
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>())
        alpha *= group->IsEnabled() ? group->Alpha() : 1;
    return object.IsActiveInHierarchy() && alpha > 0.1f && object.GetTransform()->WorldScale().x != 0;
}

/// Its box in the reference pixels of the screen's canvas, or nothing for what lies in the world.
std::optional<Rect> BoxOf(const Component& component)
{
    // The cast gives null for a plain Transform, which then has no canvas and no box.
    const auto* rect = dynamic_cast<const RectTransform*>(component.GetTransform().Get());
    const Ref<Canvas> canvas = rect ? Canvas::RootOf(*rect) : nullptr;
    if (!canvas || canvas->WorldCamera() == nullptr)
        return std::nullopt;
    return rect->BoundsIn(*canvas->GetTransform());
}

/// What a player would squint at or miss with a thumb, on what is shown now.
std::vector<std::string> Strains(Driver& game)
{
    std::vector<std::string> strains;
    for (const Ref<Text>& text : GetSystem<Scenes>().FindComponents<Text>()) {
        const std::optional<Rect> box = BoxOf(*text);
        const float height = RectOf(*text).LocalRect().height;
        if (!box || height <= 0 || text->GetText().empty() || !IsSeen(*text->GetGameObject()))
            continue;
        // The ratio of the box to the local height is the scale on screen. A font of 40 in a
        // rectangle 100 high that covers 60 reference pixels reads as 24 and is reported.
        const float size = text->FittedFontSize() * box->height / height;
        if (size < kSmallestText - 0.5f)
            strains.push_back(
                fmt::format("{} \"{}\" is {:.0f} high", text->GetGameObject()->Path(), text->GetText(), size));
    }
    for (const Ref<Interactable>& target : GetSystem<Scenes>().FindComponents<Interactable>()) {
        const std::optional<Rect> box = BoxOf(*target);
        // Every element may take presses; these are the ones that do something with them.
        const bool isPressed = Is<Button>(target) || target->OnPointerClick.HasSubscribers() ||
                               target->OnPointerDown.HasSubscribers() || target->OnPointerUp.HasSubscribers();
        if (!box || !isPressed || !IsSeen(*target->GetGameObject()))
            continue;
        // The shorter side decides, with half a pixel of slack: 300 x 100 is reported, 300 x 119.5
        // is not.
        if (std::min(box->width, box->height) < kSmallestTarget - 0.5f)
            strains.push_back(
                fmt::format("{} is {:.0f} x {:.0f}", target->GetGameObject()->Path(), box->width, box->height));
    }
    return strains;
}

TEST(Readability, EveryScreenOfTheMainRoadHasTextToReadAndTargetsToHit)
{
    MenuGame game(SavedGame::FirstLaunch());
    std::vector<std::string> strains;
    const auto look = [&](std::string_view screen) {
        game.RunSeconds(1.5f);
        for (std::string& strain : Strains(game))
            strains.push_back(fmt::format("{}: {}", screen, strain));
    };
    look("avatar choice");
    game.Tap("Girl");
    look("avatar chosen");
    game.Restart(SavedGame::AtLevel(6));
    game.WaitForMenu();
    look("menu");
    game.StartBattle();
    look("cards");
    game.Tap(game.Find<GachaContainer>());
    look("battle");
    // The forced level-up brings the card screen that holds the next tap's target, so its arrival
    // is awaited first.
    game.Find<PlayerLevelController>()->ForceLevelUp(false);
    game.WaitFor<GachaScreen>();
    game.RunSeconds(1.5f);
    game.Tap("Skills");
    look("my cards");
    game.Tap("Buttons/Resume");
    game.RunSeconds(0.5f);
    game.Tap(game.Find<GachaContainer>());
    game.Tap("Pause");
    look("pause");
    game.Tap("Buttons/Home");
    look("leave");
    // Declining to leave keeps the battle on, which EndBattle needs.
    game.Tap("Stay");
    game.Tap("Resume");
    game.EndBattle(true);
    game.WaitFor("Continue");
    look("won");
    game.LeaveResult();
    game.StartBattle();
    game.EndBattle(false);
    game.WaitFor("Continue");
    look("lost");
    EXPECT_THAT(strains, testing::IsEmpty()) << fmt::format("{}", fmt::join(strains, "\n"));
}

} // namespace
} // namespace game
