#include "engine/physics/BroadPhase.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kCellSize = 1.0f; // about one unit's body
constexpr float kFarthestCell = 1e9f;

} // namespace

BroadPhase::Region BroadPhase::Cover(Vector3 min, Vector3 max)
{
    return {Cover(min.x, max.x), Cover(min.z, max.z)};
}

BroadPhase::Span BroadPhase::Cover(float min, float max)
{
    const float first = std::floor(min / kCellSize);
    const float count = std::floor(max / kCellSize) - first + 1.0f;
    const bool fitsGrid = std::abs(first) < kFarthestCell && count < kLineCount;
    if (!fitsGrid)
        return {0, kLineCount};
    return {static_cast<unsigned>(static_cast<int>(first)) % kLineCount, static_cast<unsigned>(std::max(count, 0.0f))};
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

BroadPhase::Bits BroadPhase::Union(const Lines& lines, Span span)
{
    Bits bits = 0;
    for (unsigned i = 0; i < span.count; ++i)
        bits |= lines[(span.first + i) % kLineCount];
    return bits;
}

void BroadPhase::Toggle(Lines& lines, Span span, Bits bit)
{
    for (unsigned i = 0; i < span.count; ++i)
        lines[(span.first + i) % kLineCount] ^= bit;
}

} // namespace engine
