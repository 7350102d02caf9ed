/*
 * Maintains the bits that queries read, on 64 column lines and 64 row lines that wrap around.
 * Cover turns extents into spans of lines, Move trades a slot's old region for its new one, and
 * Grow makes room for higher slots. `_regions` must match the bits exactly, because toggling the
 * old region is what erases it.
 */
#include "engine/physics/BroadPhase.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kCellSize = 1.0f; // about one unit's body
// Below this bound the casts to int are defined, and the difference of two cells, at most about
// 2e9, still fits.
constexpr float kFarthestCell = 1e9f;

/// Rounds down, within the farthest cells, without the library's call.
int CellOf(float coordinate)
{
    const float scaled = coordinate / kCellSize;
    const int truncated = static_cast<int>(scaled);
    // Truncation takes -0.5 to 0, which is too high, so the cell becomes -1.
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

void BroadPhase::Move(std::size_t slot, Region region)
{
    if (slot >= _regions.size()) {
        _regions.resize(slot + 1);
        Grow(slot / kSlotsPerBlock + 1);
    }
    if (_regions[slot] == region)
        return;

    // Lines in both regions are flipped twice and so keep their bit.
    for (const Region& toggled : {_regions[slot], region}) {
        Toggle(toggled.columns, 0, slot);
        Toggle(toggled.rows, kLineCount, slot);
    }
    _regions[slot] = region;
}

void BroadPhase::Toggle(Span span, unsigned firstLine, std::size_t slot)
{
    const Bits bit = Bits{1} << (slot % kSlotsPerBlock);
    // A count of at most kLineCount keeps a line from being flipped twice in one span.
    for (unsigned i = 0; i < span.count; ++i)
        _lines[(firstLine + (span.first + i) % kLineCount) * _blockCount + slot / kSlotsPerBlock] ^= bit;
}

void BroadPhase::Grow(std::size_t blockCount)
{
    if (blockCount <= _blockCount)
        return;
    blockCount = (blockCount + kBlocksAtOnce - 1) / kBlocksAtOnce * kBlocksAtOnce;
    std::vector<Bits> lines(blockCount * kLineCount * 2);
    // The block count is the stride between lines, so each line moves to a new offset.
    for (std::size_t line = 0; line < kLineCount * 2; ++line) {
        const auto from = _lines.begin() + static_cast<std::ptrdiff_t>(line * _blockCount);
        std::copy_n(from, _blockCount, lines.begin() + static_cast<std::ptrdiff_t>(line * blockCount));
    }
    _lines = std::move(lines);
    _blockCount = blockCount;
}

} // namespace engine
