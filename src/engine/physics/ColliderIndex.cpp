#include "engine/physics/ColliderIndex.h"

namespace engine {

std::size_t ColliderIndex::Add(Collider& collider)
{
    if (_freeSlots.empty()) {
        _freeSlots.push_back(_entries.size());
        _entries.emplace_back();
    }
    const std::size_t slot = _freeSlots.back();
    _freeSlots.pop_back();

    _entries[slot].collider = &collider;
    _entries[slot].object = collider.GetGameObject().Get();
    _entries[slot].serial = ++_lastSerial;
    MarkMoved(slot);
    return slot;
}

void ColliderIndex::Remove(std::size_t slot)
{
    _entries[slot].collider = nullptr;
    _grid.Place(slot, {});
    _freeSlots.push_back(slot);
}

void ColliderIndex::MarkMoved(std::size_t slot)
{
    if (!std::exchange(_entries[slot].hasMoved, true))
        _movedSlots.push_back(slot);
}

std::span<const ColliderIndex::Entry> ColliderIndex::Entries()
{
    Refresh();
    return _entries;
}

void ColliderIndex::Refresh()
{
    for (const std::size_t slot : _movedSlots) {
        Entry& entry = _entries[slot];
        entry.hasMoved = false;
        if (!entry.collider)
            continue;

        entry.shape = entry.collider->GetShape();
        const Vector3 reach = entry.shape.Reach();
        entry.min = entry.shape.center - reach;
        entry.max = entry.shape.center + reach;
        _grid.Place(slot, BroadPhase::Cover(entry.min, entry.max));
    }
    _movedSlots.clear();
}

} // namespace engine
