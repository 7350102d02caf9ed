#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {

/// Finds the slots that may touch a region of the ground plane, in slot order and without allocating.
/// Each column and each row of a grid that wraps around keeps one bit per slot; a query intersects the two.
class BroadPhase {
public:
    using Bits = std::uint64_t;
    static constexpr std::size_t kSlotsPerBlock = 64;

    /// A run of columns or rows.
    struct Span {
        unsigned first = 0;
        unsigned count = 0;

        bool operator==(const Span&) const = default;
    };

    struct Region {
        Span columns;
        Span rows;

        bool operator==(const Region&) const = default;
    };

    /// The corners may be infinite.
    static Region Cover(Vector3 min, Vector3 max);

    /// An empty region takes the slot off the grid.
    void Place(std::size_t slot, Region region)
    {
        // Most moves stay within the cells that the slot already covers.
        if (slot >= _regions.size() || _regions[slot] != region)
            Move(slot, region);
    }

    /// The number of blocks of slots that the grid has room for.
    std::size_t BlockCount() const { return _blockCount; }

    /// A filter, when given, holds a bit for each slot that may be visited, in at least `BlockCount` blocks.
    template <class Visitor>
    void ForEachIn(Region region, const Bits* filter, Visitor&& visit) const
    {
        for (std::size_t first = 0; first < _blockCount; first += kBlocksAtOnce) {
            Gathered columns{};
            Gathered rows{};
            Gather(region.columns, 0, first, columns);
            Gather(region.rows, kLineCount, first, rows);
            for (std::size_t block = 0; block < kBlocksAtOnce; ++block) {
                const Bits bitsIn = columns[block] & rows[block];
                for (Bits bits = filter ? bitsIn & filter[first + block] : bitsIn; bits != 0; bits &= bits - 1)
                    visit((first + block) * kSlotsPerBlock + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
    }

private:
    static constexpr unsigned kLineCount = 64;
    static constexpr std::size_t kBlocksAtOnce = 8;

    using Gathered = std::array<Bits, kBlocksAtOnce>;

    static Span Cover(float min, float max);

    /// Joins some blocks of the lines of a span. A line's blocks lie side by side, so that they join together.
    void Gather(Span span, unsigned firstLine, std::size_t firstBlock, Gathered& gathered) const
    {
        for (unsigned i = 0; i < span.count; ++i) {
            const Bits* line = &_lines[(firstLine + (span.first + i) % kLineCount) * _blockCount + firstBlock];
            for (std::size_t block = 0; block < kBlocksAtOnce; ++block)
                gathered[block] |= line[block];
        }
    }

    void Move(std::size_t slot, Region region);
    void Toggle(Span span, unsigned firstLine, std::size_t slot);
    /// Keeps the bits already set.
    void Grow(std::size_t blockCount);

    // Each column, then each row, has a bit for every slot on it; one block after another.
    std::vector<Bits> _lines;
    std::size_t _blockCount = 0; // a multiple of kBlocksAtOnce
    std::vector<Region> _regions;
};

} // namespace engine
