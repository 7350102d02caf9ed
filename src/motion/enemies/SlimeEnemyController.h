#pragma once

#include "motion/enemies/EnemyController.h"

namespace game {

/// Waits for a path, walks it, and strikes once at its end.
class SlimeEnemyController : public EnemyController {
public:
    static void Describe(TypeBuilder<SlimeEnemyController>& type);

private:
    void OnEnable() override;

    float _stopDistance = 0.0f; // at which a point counts as reached
};

} // namespace game
