/*
 * Follows a lesson by watching its pointing hand on the screen. `FollowHint` taps through a
 * dialogue if one is open, and otherwise turns what `WatchHand` saw into a tap or a drag.
 */
#include "support/game/Learner.h"

#include "engine/render/Camera.h"
#include "progression/narrative/NarrativeView.h"
#include "screens/tutorial/TutorialGachaScreen.h"
#include "screens/tutorial/TutorialGameplayScreen.h"

namespace game {
namespace {

constexpr int kWatchedFrames = 130; // longer than a fade-in and a glide
constexpr float kJump = 30;         // pixels in one frame

Ref<Transform> FindHand(const Driver& game)
{
    Ref<Component> screen = game.Find<GachaScreen>();
    if (!screen)
        screen = game.Find<TutorialGameplayScreen>();
    const Ref<Transform> hand = screen ? screen->GetTransform()->Find("Hand") : nullptr;
    return hand && hand->GetGameObject()->IsActiveSelf() ? hand : nullptr;
}

} // namespace

bool IsHandShowing(const Driver& game)
{
    return FindHand(game) != nullptr;
}

// A glide is recognised by its leap back to the start. If the hand moves smoothly from x 100 to
// 400 and is at 100 in the next frame, the 300 pixels exceed `kJump`, and the drag is from 100 to
// 400. The hand must be showing when this is called.
Gesture WatchHand(Driver& game)
{
    const Ref<Transform> hand = FindHand(game);
    const Ref<Camera> camera = game.Find<Camera>("UI Camera");
    const auto fingertip = [&] { return Vector2(camera->WorldToScreenPoint(hand->Position())); };

    for (int frame = 0; frame < kWatchedFrames; ++frame) {
        const Vector2 before = fingertip();
        game.RunFrames();
        if (Distance(before, fingertip()) > kJump)
            return {fingertip(), before};
    }
    // No leap was seen, so the hand is taken to be tapping.
    return {fingertip(), fingertip()};
}

bool FollowHint(Driver& game)
{
    if (game.Find<NarrativeView>()) {
        game.Tap(Vector2(100));
        return true;
    }
    if (!IsHandShowing(game))
        return false;

    const auto [from, to] = WatchHand(game);
    if (from == to)
        game.Tap(from);
    else
        game.Drag(from, to);
    game.RunSeconds(0.4f);
    return true;
}

} // namespace game
