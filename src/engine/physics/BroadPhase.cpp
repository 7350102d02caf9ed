#include "engine/physics/BroadPhase.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kCellSize = 1.0f; // about one unit's body
constexpr float kFarthestCell = 1e9f;

/// Rounds down, within the farthest cells, without the library's call.
int CellOf(float coordinate)
{
    const float scaled = coordinate / kCellSize;
    const int truncated = static_cast<int>(scaled);
    return scaled < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

} // namespace

BroadPhase::Region BroadPhase::Cover(Vector3 min, Vector3 max)
{
    return {Cover(min.x, max.x), Cover(min.z, max.z)};
}

BroadPhase::Span BroadPhase::Cover(float min, float max)
{
    // This also takes infinite and undefined corners to the whole grid.
    if (!(min > -kFarthestCell && max < kFarthestCell))
        return {0, kLineCount};
    const int first = CellOf(min);
    const int count = CellOf(max) - first + 1;
    if (count >= static_cast<int>(kLineCount))
        return {0, kLineCount};
    return {static_cast<unsigned>(first) % kLineCount, static_cast<unsigned>(std::max(count, 0))};
}

void BroadPhase::Place(std::size_t slot, Region region)
{
    if (slot >= _regions.size()) {
        _regions.resize(slot + 1);
        _blocks.resize(slot / kSlotsPerBlock + 1);
    }
    if (_regions[slot] == region)
        return;

    Block& block = _blocks[slot / kSlotsPerBlock];
    const Bits bit = Bits{1} << (slot % kSlotsPerBlock);
    for (const Region& toggled : {_regions[slot], region}) {
        Toggle(block.columns, toggled.columns, bit);
        Toggle(block.rows, toggled.rows, bit);
    }
    _regions[slot] = region;
}

void BroadPhase::Toggle(Lines& lines, Span span, Bits bit)
{
    for (unsigned i = 0; i < span.count; ++i)
        lines[(span.first + i) % kLineCount] ^= bit;
}

} // namespace engine
