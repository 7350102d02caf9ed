#pragma once

#include "engine/math/LayerMask.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Knows where every enabled collider is. Colliders report their moves, so a query only measures again those that
/// moved since the last one.
class ColliderIndex {
public:
    struct Entry {
        Collider* collider = nullptr;       // null in a free slot
        const GameObject* object = nullptr; // the collider's, which it keeps for its whole life
        std::uint64_t serial = 0;           // new each time a collider is enabled
        Shape shape;
        std::optional<Quaternion> turn; // the rotation that the shape's axes were made from
        Vector3 reach;                  // the shape's
        Vector3 min;
        Vector3 max;
        bool hasMoved = false;
    };

    std::size_t Add(Collider& collider);
    void Remove(std::size_t slot);
    void MarkMoved(std::size_t slot);

    std::span<const Entry> Entries();

    /// Visits the colliders whose bounds touch a box, in an order that depends only on when they were enabled and
    /// disabled. The visitor must not change any.
    template <class Visitor>
    void ForEachNear(Vector3 min, Vector3 max, LayerMask mask, Visitor&& visit)
    {
        Refresh();
        _grid.ForEachIn(BroadPhase::Cover(min, max), FilterFor(mask), [&](std::size_t slot) {
            if (Matches(_entries[slot], min, max, mask))
                visit(std::as_const(_entries[slot]));
        });
    }

private:
    static bool Matches(const Entry& entry, const Vector3& min, const Vector3& max, LayerMask mask)
    {
        return entry.min.x <= max.x && entry.max.x >= min.x && entry.min.z <= max.z && entry.max.z >= min.z &&
               entry.min.y <= max.y && entry.max.y >= min.y && mask.Contains(entry.object->Layer());
    }

    /// The slots whose collider is on a layer of a mask, a bit for each, so that a query passes over the others
    /// without reading them. It is made again after a layer is set anywhere.
    struct LayerFilter {
        LayerMask mask;
        std::vector<BroadPhase::Bits> slots;
        std::uint64_t layersSeen = 0;
    };

    void Refresh()
    {
        if (!_movedSlots.empty())
            MeasureMoved();
    }
    void MeasureMoved();
    /// Null for the mask of all layers.
    const BroadPhase::Bits* FilterFor(LayerMask mask);
    void Mark(LayerFilter& filter, std::size_t slot);

    std::vector<Entry> _entries;
    std::vector<std::size_t> _freeSlots;
    std::vector<std::size_t> _movedSlots;
    BroadPhase _grid;
    std::vector<LayerFilter> _filters; // few: the queries use a handful of masks
    std::uint64_t _lastSerial = 0;
};

} // namespace engine
