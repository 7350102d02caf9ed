#pragma once

#include "motion/projectiles/movers/TimedMover.h"

namespace game {

/// Flies straight to its end point in exactly its move duration, however far that is.
class ProjectileDurationMovementController : public TimedMover {
public:
    static void Describe(TypeBuilder<ProjectileDurationMovementController>& type);

private:
    Async<> UpdateCycle(CancellationToken token) override;

    bool _dieOnComplete = false; // on arrival and on a hit; otherwise it stays where it stopped
};

} // namespace game
