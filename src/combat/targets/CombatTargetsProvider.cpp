#include "combat/targets/CombatTargetsProvider.h"

#include "battle/units/UnitAttributes.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

/// The `T` on the object of each collider in the sphere.
template <class T>
std::vector<Ref<T>> Overlap(Vector3 position, float radius, LayerMask mask)
{
    std::array<Collider*, CombatTargetsProvider::kMaxColliders> buffer;
    const std::span<Collider*> colliders = Physics::OverlapSphere(position, radius, buffer, mask);
    std::vector<Ref<T>> found;
    found.reserve(colliders.size());
    for (const Collider* collider : colliders) {
        if (const Ref<T> component = collider->GetComponent<T>())
            found.push_back(component);
    }
    return found;
}

bool IsBlocker(const Ref<ICombatTarget>& target)
{
    return target->GetAttributable()->ContainAttribute<StaticsTag, BlockerTypeAttribute>();
}

/// The ids of the bodies that a query has kept. A crowd puts dozens of bodies in one sphere, too many to compare each
/// with all the others. The table is shared by all queries, one at a time, and marks its slots with the query that
/// filled them, so that it need not be cleared for each.
class KeptIds {
public:
    KeptIds() : _table(TheTable())
    {
        if (++_table.query == 0) {
            _table.queries.fill(0);
            _table.query = 1;
        }
    }
    KeptIds(const KeptIds&) = delete;
    KeptIds& operator=(const KeptIds&) = delete;

    /// False when the id is kept already.
    bool Keep(ObjectId id)
    {
        const std::uint64_t value = id.Value();
        if (value == 0)
            return !std::exchange(_keptNone, true);
        for (std::size_t slot = Hash(value);; slot = (slot + 1) % kSlots) {
            if (_table.queries[slot] != _table.query) {
                _table.queries[slot] = _table.query;
                _table.ids[slot] = value;
                return true;
            }
            if (_table.ids[slot] == value)
                return false;
        }
    }

private:
    // Over twice the bodies that a query can see, which keeps the probes short.
    static constexpr std::size_t kSlots = 256;
    static_assert(kSlots >= 2 * CombatTargetsProvider::kMaxColliders);

    struct Table {
        std::array<std::uint64_t, kSlots> ids{};
        std::array<std::uint32_t, kSlots> queries{};
        std::uint32_t query = 0;
    };

    static Table& TheTable()
    {
        static Table table;
        return table;
    }

    static std::size_t Hash(std::uint64_t value) { return (value * 0x9E3779B97F4A7C15u) >> 56; }

    Table& _table;
    bool _keptNone = false;
};

/// Also drops repeats: a body with several colliders is found once for each.
TargetList Except(TargetList targets, TargetSpan except)
{
    KeptIds kept;
    auto keptEnd = targets.begin();
    for (const Ref<ICombatTarget>& target : targets) {
        if (std::ranges::find(except, target) == except.end() && kept.Keep(target.Id()))
            *keptEnd++ = target;
    }
    targets.erase(keptEnd, targets.end());
    return targets;
}

/// Active, alive and targetable, and through the filters that a query asks for.
bool Passes(const Ref<ICombatTarget>& target, bool ignorePriority, bool ignoreBlockers)
{
    return IsTargetable(*target) && (ignorePriority || target->Priority() >= 0) &&
           !(ignoreBlockers && IsBlocker(target));
}

TargetList GetCandidates(Vector3 position, TargetSpan except, float radius, LayerMask mask, bool ignorePriority,
                         bool ignoreBlockers)
{
    // The repeats and the excepted go before the filters, which spares testing them: each time a body is found, it
    // passes or fails the same way.
    TargetList targets = Except(Overlap<ICombatTarget>(position, radius, mask), except);
    std::erase_if(targets, [ignoresPriority = ignorePriority || ignoreBlockers](const Ref<ICombatTarget>& target) {
        return !Passes(target, ignoresPriority, false);
    });
    if (!ignorePriority)
        targets = CombatTargetsProvider::GetPrioritedTargets(std::move(targets));
    if (ignoreBlockers)
        std::erase_if(targets, IsBlocker);
    return targets;
}

bool IsOnScreen(const Ref<ICombatTarget>& target, const Frustum& frustum)
{
    const Ref<CombatTarget> body = Cast<CombatTarget>(target);
    return body && body->GetRenderer() && frustum.Intersects(body->GetRenderer()->GetBounds());
}

} // namespace

bool IsTargetable(const ICombatTarget& target)
{
    const Ref<IAttributable> unit = target.GetAttributable();
    if (!target.TargetTransform()->GetGameObject()->IsActiveInHierarchy())
        return false;
    // Both effects are kept under one tag, whose group is looked up once for the two.
    const AttributeGroup* effects = unit->Attributes().TryGet(Tag::Of<EffectsTag>());
    return !effects || (!effects->Find(kClassOf<DeathAttribute>, true) &&
                        !effects->Find(kClassOf<UntargetableEffectAttribute>, true));
}

TargetList CombatTargetsProvider::GetTargets(Vector3 position, float detectionRadius, LayerMask detectionMask,
                                             bool ignorePriority, bool ignoreBlockers)
{
    TargetList targets = Overlap<ICombatTarget>(position, detectionRadius, detectionMask);
    std::erase_if(targets,
                  [&](const Ref<ICombatTarget>& target) { return !Passes(target, ignorePriority, ignoreBlockers); });
    return targets;
}

TargetList CombatTargetsProvider::GetPrioritedTargets(TargetList targets)
{
    int highest = std::numeric_limits<int>::min();
    for (const Ref<ICombatTarget>& target : targets)
        highest = std::max(highest, target->Priority());
    std::erase_if(targets, [highest](const Ref<ICombatTarget>& target) { return target->Priority() < highest; });
    return targets;
}

TargetList CombatTargetsProvider::GetVisibleTargets(TargetList targets, Vector3 position, LayerMask obstaclesMask)
{
    std::erase_if(targets, [&](const Ref<ICombatTarget>& target) {
        const Vector3 offset = target->Position() - position;
        return Physics::Raycast({position, Normalized(offset)}, Length(offset), obstaclesMask).has_value();
    });
    return targets;
}

TargetList CombatTargetsProvider::GetOnScreenTargets(Ref<Camera> camera, TargetList targets)
{
    if (targets.empty())
        return targets;
    const Frustum frustum = camera->GetFrustum();
    std::erase_if(targets, [&frustum](const Ref<ICombatTarget>& target) { return !IsOnScreen(target, frustum); });
    return targets;
}

Ref<ICombatTarget> CombatTargetsProvider::GetClosestTarget(TargetSpan targets, Vector3 position)
{
    const auto closest = std::ranges::min_element(targets, {}, [position](const Ref<ICombatTarget>& target) {
        return SqrDistance(target->Position(), position);
    });
    return closest == targets.end() ? nullptr : *closest;
}

Ref<ICombatTarget> CombatTargetsProvider::GetTarget(Vector3 position, TargetSpan except, float detectionRadius,
                                                    LayerMask detectionMask)
{
    TargetList targets = Except(GetTargets(position, detectionRadius, detectionMask), except);
    return GetClosestTarget(GetPrioritedTargets(std::move(targets)), position);
}

Ref<ICombatTarget> CombatTargetsProvider::GetVisibleTarget(Vector3 position, TargetSpan except, float detectionRadius,
                                                           LayerMask detectionMask, LayerMask obstaclesMask,
                                                           bool ignoreBlockers)
{
    TargetList targets = Except(GetTargets(position, detectionRadius, detectionMask), except);
    targets = GetPrioritedTargets(GetVisibleTargets(std::move(targets), position, obstaclesMask));
    if (ignoreBlockers)
        std::erase_if(targets, IsBlocker);
    return GetClosestTarget(targets, position);
}

TargetList CombatTargetsProvider::GetVisibleOnScreenTargets(Vector3 position, TargetSpan except, float detectionRadius,
                                                            LayerMask detectionMask, Ref<Camera> camera,
                                                            bool ignorePriority, bool ignoreBlockers)
{
    return GetOnScreenTargets(
        camera, GetCandidates(position, except, detectionRadius, detectionMask, ignorePriority, ignoreBlockers));
}

Ref<ICombatTarget> CombatTargetsProvider::GetClosestVisibleOnScreenTarget(Vector3 position, TargetSpan except,
                                                                          float detectionRadius,
                                                                          LayerMask detectionMask, Ref<Camera> camera,
                                                                          bool ignorePriority, bool ignoreBlockers)
{
    TargetList targets = GetCandidates(position, except, detectionRadius, detectionMask,
                                       ignorePriority || ignoreBlockers, ignoreBlockers);
    // The closest is nearly always on the screen, which spares measuring all the others.
    const Ref<ICombatTarget> closest = GetClosestTarget(targets, position);
    if (!closest || IsOnScreen(closest, camera->GetFrustum()))
        return closest;
    return GetClosestTarget(GetOnScreenTargets(camera, std::move(targets)), position);
}

Ref<ICombatTarget> CombatTargetsProvider::GetNearestCenterOnScreen(Vector3 position, TargetSpan except,
                                                                   float detectionRadius, LayerMask detectionMask,
                                                                   Ref<Camera> camera, bool ignorePriority)
{
    return GetNearestCenterOnScreen(
        GetCandidates(position, except, detectionRadius, detectionMask, ignorePriority, false), position, camera);
}

Ref<ICombatTarget> CombatTargetsProvider::GetNearestCenterOnScreen(TargetSpan targets, Vector3 position,
                                                                   Ref<Camera> camera)
{
    if (targets.empty())
        return nullptr;
    const Frustum frustum = camera->GetFrustum();

    // The nearest is nearly always on the screen, which spares measuring the bounds of all the others: the nearest
    // left is tried until one is.
    std::array<float, kMaxColliders> distances;
    for (std::size_t at = 0; at < targets.size(); ++at)
        distances[at] = Distance(position, targets[at]->CenterPosition());
    std::array<bool, kMaxColliders> isTried{};
    for (std::size_t round = 0; round < targets.size(); ++round) {
        std::size_t nearest = targets.size();
        for (std::size_t at = 0; at < targets.size(); ++at) {
            if (!isTried[at] && (nearest == targets.size() || distances[at] < distances[nearest]))
                nearest = at;
        }
        if (IsOnScreen(targets[nearest], frustum))
            return targets[nearest];
        isTried[nearest] = true;
    }
    return nullptr;
}

TargetList CombatTargetsProvider::GetCandidatesOfAnyPriority(Vector3 position, TargetSpan except, float detectionRadius,
                                                             LayerMask detectionMask)
{
    return GetCandidates(position, except, detectionRadius, detectionMask, true, false);
}

// A query that heeds priorities drops the negative ones with the untargetable. A body has one priority, however often
// it is found, so that dropping them afterwards keeps the same ones in the same order.
TargetList CombatTargetsProvider::HeedPriority(TargetList candidates)
{
    std::erase_if(candidates, [](const Ref<ICombatTarget>& target) { return target->Priority() < 0; });
    return GetPrioritedTargets(std::move(candidates));
}

std::vector<Ref<IDamageReceiver>> CombatTargetsProvider::GetDamageReceivers(Vector3 position, float detectionRadius,
                                                                            LayerMask detectionMask)
{
    std::vector<Ref<IDamageReceiver>> receivers = Overlap<IDamageReceiver>(position, detectionRadius, detectionMask);
    std::erase_if(receivers, [](const Ref<IDamageReceiver>& receiver) {
        const Ref<IAttributable> unit = receiver->Target();
        return unit && unit->ContainAttribute<EffectsTag, DeathAttribute>() &&
               unit->ContainAttribute<EffectsTag, UntargetableEffectAttribute>();
    });
    return receivers;
}

} // namespace game
