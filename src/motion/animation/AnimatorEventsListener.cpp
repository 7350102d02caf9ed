/*
 * Raises each clip event twice: whole first, then as its text alone.
 */
#include "motion/animation/AnimatorEventsListener.h"

namespace game {

REGISTER_TYPES(AnimatorEventsListener);

void AnimatorEventsListener::ReceiveEvent(const AnimationEvent& event)
{
    OnEvent.Raise(event);
    OnEventReceived.Raise(event.text);
}

} // namespace game
