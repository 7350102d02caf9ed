#pragma once

#include "combat/targets/SimpleTargetController.h"

namespace engine {
class Camera;
}

namespace game {

class AttackData;
class AttackDistanceAttribute;
class DelayBeforeFindTargetAttribute;
class EventsManager;
class GameplayManager;
class LastAttackAttribute;
struct BlockerRemovedEvent;

/// Chooses what a hero, turret or the player's character shoots at, and lets go when it dies or leaves range.
class CombatTargetController : public SimpleTargetController {
public:
    static void Describe(TypeBuilder<CombatTargetController>& type);
    void Construct(EventsManager& eventManager, GameplayManager& gameplayManager, DataManager& dataManager);

    void FindTarget() override;
    /// No target, or one with a negative priority, leaves the present one be.
    void SetTarget(Ref<ICombatTarget> target) override;
    void ResetTarget() override;
    void SetScan(bool scan) override;

    /// Whether a tap on this blocker would make the unit turn to it: it listens to taps, and the blocker is in range.
    bool AnswersTapOn(const ICombatTarget& blocker) const { return _reactToBlockerEvents && Reaches(blocker); }

    /// Swaps the held target for a better one, if there is one.
    virtual void FindPrioritizedTarget() { SwitchIfBetter(FindCandidate(Blockers::Allow)); }

protected:
    enum class Blockers { Allow, Ignore };

    /// The closest target on screen and in range, other than the held one.
    Ref<ICombatTarget> FindCandidate(Blockers blockers) const;
    void SwitchIfBetter(Ref<ICombatTarget> candidate);

    bool _ignorePriority = true; // then every scan moves on to another target

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float Range() const;
    bool Reaches(const ICombatTarget& target) const;
    bool IsBetter(const ICombatTarget& candidate, const ICombatTarget& current) const;
    bool KeepsTargetOutOfRange() const;
    void ValidateTargetDistance();
    void WatchTarget();
    Async<> DelayBeforeFind();

    void HandleTargetAttributeAdding(Tag tag, IAttribute& attribute);
    Async<> ReplaceDeadTarget();
    void HandleAttack(const std::shared_ptr<AttackData>& hit);
    void HandleBlockerRemoved(const BlockerRemovedEvent& event);

    float _scanRangeMultiplier = 1;
    bool _reactToAttacker = false;
    bool _keepTargetOutRange = false;
    bool _ignoreDistanceWhenRage = false;
    bool _keepTargetUntilDie = false;
    bool _inversePriority = false;
    bool _reactToBlockerEvents = false;
    bool _isDebug = false;

    Ref<LastAttackAttribute> _lastAttackAttribute;
    Ref<AttackDistanceAttribute> _attackDistanceAttribute;
    Ref<DelayBeforeFindTargetAttribute> _delayBeforeFindTargetAttribute;
    Ref<IAttributable> _watched;
    CancellationSource _delayCancellationTokenSource;
    bool _delayBeforeFindActive = false;

    EventsManager* _eventManager = nullptr;
    GameplayManager* _gameplayManager = nullptr;
    Ref<Camera> _camera;
};

/// Spends a rage skill on a blocker only when nothing else is in range.
class RageCombatTargetController : public CombatTargetController {
public:
    void FindTarget() override;
    void FindPrioritizedTarget() override { SwitchIfBetter(FindCandidate(Blockers::Ignore)); }
};

} // namespace game
