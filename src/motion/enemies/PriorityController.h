#pragma once

#include "motion/enemies/WaveWatcher.h"

namespace game {

/// Ranks the enemies so that the player's units shoot first at the one with the least path left.
class PriorityController : public WaveWatcher {
public:
    static void Describe(TypeBuilder<PriorityController>& type);

    /// The path still to walk, measured on the ground.
    static float CalculateDistanceToTarget(const Unit& unit);

    void Refresh();

private:
    void Update() override;

    float _refreshRate = 0.0f; // seconds
    double _lastRefresh = 0.0;
};

} // namespace game
