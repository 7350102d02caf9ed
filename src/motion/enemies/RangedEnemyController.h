#pragma once

#include "engine/math/LayerMask.h"
#include "motion/enemies/EnemyController.h"

namespace game {

class Device;
class SpawnPointAttribute;

/// Guards or patrols, chases a target that is out of reach or sight, and shoots at it with the device it holds.
class RangedEnemyController : public EnemyController {
public:
    static void Describe(TypeBuilder<RangedEnemyController>& type);

private:
    void OnEnable() override;
    Async<> BuildOnceArmed(CancellationToken token);
    void Build();
    Ref<Transform> ShootPoint() const;
    bool IsDeviceReady() const;

    std::vector<Ref<Transform>> _patrolPoints;
    float _shootDelay = 0.5f;    // seconds
    float _contactRange = 0.75f; // the share of its reach at which a chase ends
    LayerMask _obstaclesMask;
    std::shared_ptr<SpawnPointAttribute> _shootPointAttribute; // the device's when none is given
    Ref<Device> _device;
};

} // namespace game
