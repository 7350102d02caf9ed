#pragma once

#include "combat/targets/CombatTarget.h"
#include "engine/math/LayerMask.h"

#include <span>

namespace engine {
class Camera;
}

namespace game {

using TargetList = std::vector<Ref<ICombatTarget>>;
using TargetSpan = std::span<const Ref<ICombatTarget>>;

/// Finds the bodies around a point. A query sees at most `kMaxColliders` colliders; the filters work in place on the
/// list that is moved into them.
class CombatTargetsProvider {
public:
    static constexpr std::size_t kMaxColliders = 100;

    /// Active, alive and targetable. A negative priority hides a target unless priorities are ignored.
    static TargetList GetTargets(Vector3 position, float detectionRadius, LayerMask detectionMask,
                                 bool ignorePriority = false, bool ignoreBlockers = false);

    /// Those that share the highest priority.
    static TargetList GetPrioritedTargets(TargetList targets);
    /// Those that no obstacle hides from the position.
    static TargetList GetVisibleTargets(TargetList targets, Vector3 position, LayerMask obstaclesMask);
    static TargetList GetOnScreenTargets(Ref<Camera> camera, TargetList targets);
    static Ref<ICombatTarget> GetClosestTarget(TargetSpan targets, Vector3 position);

    /// The closest of the highest priority.
    static Ref<ICombatTarget> GetTarget(Vector3 position, TargetSpan except, float detectionRadius,
                                        LayerMask detectionMask);
    static Ref<ICombatTarget> GetVisibleTarget(Vector3 position, TargetSpan except, float detectionRadius,
                                               LayerMask detectionMask, LayerMask obstaclesMask,
                                               bool ignoreBlockers = false);

    static TargetList GetVisibleOnScreenTargets(Vector3 position, TargetSpan except, float detectionRadius,
                                                LayerMask detectionMask, Ref<Camera> camera,
                                                bool ignorePriority = false, bool ignoreBlockers = false);
    /// Ignoring blockers ignores priorities too.
    static Ref<ICombatTarget> GetClosestVisibleOnScreenTarget(Vector3 position, TargetSpan except,
                                                              float detectionRadius, LayerMask detectionMask,
                                                              Ref<Camera> camera, bool ignorePriority = false,
                                                              bool ignoreBlockers = false);

    /// The one on the screen whose centre is nearest the position, the first of them on a tie. A bounce looks for it.
    static Ref<ICombatTarget> GetNearestCenterOnScreen(Vector3 position, TargetSpan except, float detectionRadius,
                                                       LayerMask detectionMask, Ref<Camera> camera,
                                                       bool ignorePriority = false);
    /// The same among candidates gathered already.
    static Ref<ICombatTarget> GetNearestCenterOnScreen(TargetSpan candidates, Vector3 position, Ref<Camera> camera);
    /// The targets of a query that ignores priorities, each once and without `except`: with `HeedPriority`, one
    /// gathering serves a query that heeds them and then one that does not.
    static TargetList GetCandidatesOfAnyPriority(Vector3 position, TargetSpan except, float detectionRadius,
                                                 LayerMask detectionMask);
    /// Of such candidates, those that a query heeding priorities finds, in the same order.
    static TargetList HeedPriority(TargetList candidates);

    /// Everything that a blast can reach: props, corpses and diving units too.
    static std::vector<Ref<IDamageReceiver>> GetDamageReceivers(Vector3 position, float detectionRadius,
                                                                LayerMask detectionMask);
};

/// Active, alive and not untargetable.
bool IsTargetable(const ICombatTarget& target);

} // namespace game
