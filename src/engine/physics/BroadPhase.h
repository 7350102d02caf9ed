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
    void Place(std::size_t slot, Region region);

    template <class Visitor>
    void ForEachIn(Region region, Visitor&& visit) const
    {
        for (std::size_t block = 0; block < _blocks.size(); ++block) {
            Bits bits = Union(_blocks[block].columns, region.columns) & Union(_blocks[block].rows, region.rows);
            for (; bits != 0; bits &= bits - 1)
                visit(block * kSlotsPerBlock + static_cast<std::size_t>(std::countr_zero(bits)));
        }
    }

private:
    static constexpr unsigned kLineCount = 64;
    static constexpr std::size_t kSlotsPerBlock = 64;

    using Bits = std::uint64_t;
    using Lines = std::array<Bits, kLineCount>;

    struct Block {
        Lines columns{};
        Lines rows{};
    };

    static Span Cover(float min, float max);
    static Bits Union(const Lines& lines, Span span)
    {
        Bits bits = 0;
        for (unsigned i = 0; i < span.count; ++i)
            bits |= lines[(span.first + i) % kLineCount];
        return bits;
    }

    static void Toggle(Lines& lines, Span span, Bits bit);

    std::vector<Block> _blocks;
    std::vector<Region> _regions;
};

} // namespace engine
