#pragma once

#include "motion/enemies/WaveWatcher.h"

namespace game {

/// Keeps an enemy from running into a slower one ahead: within a range, it drops to that one's speed.
class UnitMovementSpeedController : public WaveWatcher {
public:
    static void Describe(TypeBuilder<UnitMovementSpeedController>& type);

    /// 0 at the start and 1 at the end, not clamped. 0 for a leg with an unset end.
    static float CalculateSegmentProgress(Vector3 position, Vector3 start, Vector3 end);

private:
    void OnEnable() override;
    void LateUpdate() override { AdjustSpeed(); }
    void OnDisable() override;

    Async<> TakeBaseSpeed(CancellationToken token);
    void AdjustSpeed();
    bool IsNearestUnitValid() const;
    void FindAndAssignNearestUnit();
    Ref<Unit> FindNearestUnitAhead();
    /// Where a living enemy is this frame, and the next on the same leg of the path.
    struct Walker {
        Ref<Unit> unit;
        Vector3 position;
        std::size_t nextOnLeg;
    };
    /// A leg that walkers walk, the same to the bit for all of them, with the first and last of them in their order.
    struct WalkedLeg {
        Vector3 start;
        Vector3 end;
        std::size_t first;
        std::size_t last;
    };
    struct Walkers {
        std::vector<Walker> walkers;
        std::vector<WalkedLeg> legs;
    };

    /// Read once a frame for all the enemies that look ahead, which saves each a look at every other.
    const Walkers& WalkersThisFrame();
    /// Of the others on this leg, the one least far along it but past `minProgress`; the first of them on a tie.
    Ref<Unit> CheckUnitsInSegment(const Walkers& walkers, Vector3 start, Vector3 end, float minProgress) const;
    void HandleNearestUnitSpeed();
    void AdjustUnitSpeedBonus(float value);
    void ApplySpeedBonus();
    void UnsubscribeFromNearestUnit();
    bool AreFloatsEqual(float a, float b) const { return std::abs(a - b) < _comparisonEpsilon; }
    void OnNearestUnitDeadHandler();
    void OnValueChangeHandler();

    Ref<Unit> _unit;
    float _detectionRange = 2.0f;
    float _comparisonEpsilon = 0.01f;

    float _currentSpeedBonus = 0.0f; // never above 0; ahead of the unit's speed while the column settles
    float _baseSpeed = 0.0f;
    Ref<Unit> _nearestUnit;
    bool _isWaiting = false; // to apply its bonus while the column settles
};

} // namespace game
