/*
 * Hands out a slot for each enabled collider and keeps its measured shape and bounds there, with
 * the same slot number used in the grid and in the layer filters. Add and MarkMoved just note that
 * a slot needs measuring; the next query calls MeasureMoved, which empties that list before the
 * entries are read. Freed slots are reused, so the serial, not the slot, tells one enabling from
 * another.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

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
    // The slot may have held another collider, whose turn says nothing about this one's axes.
    _entries[slot].turn.reset();
    MarkMoved(slot);
    for (LayerFilter& filter : _filters)
        Mark(filter, slot);
    return slot;
}

void ColliderIndex::Remove(std::size_t slot)
{
    // Has to be null before Mark runs below, which then clears the slot's bit in the filters.
    _entries[slot].collider = nullptr;
    _grid.Place(slot, {});
    _freeSlots.push_back(slot);
    for (LayerFilter& filter : _filters)
        Mark(filter, slot);
}

void ColliderIndex::MarkMoved(std::size_t slot)
{
    // The flag keeps a slot on the list once, however often its collider moves between two
    // queries.
    if (!std::exchange(_entries[slot].hasMoved, true))
        _movedSlots.push_back(slot);
}

std::span<const ColliderIndex::Entry> ColliderIndex::Entries()
{
    Refresh();
    return _entries;
}

void ColliderIndex::MeasureMoved()
{
    for (const std::size_t slot : _movedSlots) {
        Entry& entry = _entries[slot];
        entry.hasMoved = false;
        // The collider was removed after it moved; Remove has already emptied its place in the
        // grid.
        if (!entry.collider)
            continue;

        if (entry.collider->Reshape(entry.shape, entry.turn))
            entry.reach = entry.shape.Reach();
        entry.min = entry.shape.center - entry.reach;
        entry.max = entry.shape.center + entry.reach;
        _grid.Place(slot, BroadPhase::Cover(entry.min, entry.max));
    }
    _movedSlots.clear();
}

const BroadPhase::Bits* ColliderIndex::FilterFor(LayerMask mask)
{
    if (mask == LayerMask::All())
        return nullptr;

    auto filter = std::ranges::find(_filters, mask, &LayerFilter::mask);
    // One less than the current count is sure to differ from it, so the new filter is filled just
    // below.
    if (filter == _filters.end())
        filter = _filters.insert(filter, {.mask = mask, .layersSeen = GameObject::LayersSet() - 1});
    if (filter->layersSeen != GameObject::LayersSet()) {
        filter->slots.assign(_grid.BlockCount(), 0);
        for (std::size_t slot = 0; slot < _entries.size(); ++slot)
            Mark(*filter, slot);
        filter->layersSeen = GameObject::LayersSet();
    }
    if (filter->slots.size() < _grid.BlockCount())
        filter->slots.resize(_grid.BlockCount());
    return filter->slots.data();
}

void ColliderIndex::Mark(LayerFilter& filter, std::size_t slot)
{
    const std::size_t block = slot / BroadPhase::kSlotsPerBlock;
    if (block >= filter.slots.size())
        filter.slots.resize(block + 1);
    const BroadPhase::Bits bit = BroadPhase::Bits{1} << (slot % BroadPhase::kSlotsPerBlock);
    const Entry& entry = _entries[slot];
    if (entry.collider && filter.mask.Contains(entry.object->Layer()))
        filter.slots[block] |= bit;
    else
        filter.slots[block] &= ~bit;
}

} // namespace engine
