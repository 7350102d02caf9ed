#pragma once

#include "support/Driver.h"

namespace game {

/// What a pointing hand acts out, in pixels: a drag, or a tap if both ends are the same.
struct Gesture {
    Vector2 from;
    Vector2 to;
};

/// Whether a lesson's hand is up, over the battle or on a card.
bool IsHandShowing(const Driver& game);
/// Watches the hand through a whole glide, and knows nothing else of the lesson.
Gesture WatchHand(Driver& game);
/// Does as the hand does, or taps a dialogue along. False if neither is on the screen.
bool FollowHint(Driver& game);

} // namespace game
