/*
 * Checks that assigning one property block to another gives an exact copy, whatever the target
 * held before. Sources are made from one block by a single change, so each differs from the target
 * in one respect.
 */
#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

bool HoldsTheSame(const PropertyBlock& block, const PropertyBlock& original)
{
    return std::ranges::equal(block.Properties(), original.Properties(), [](const auto& mine, const auto& theirs) {
        // Comparing shared pointers looks at the address alone. The two owner_before checks add
        // that both share the same ownership, so a copy that kept the wrong owner alive is told
        // apart.
        return mine.id == theirs.id && mine.value == theirs.value && mine.texture == theirs.texture &&
               !mine.texture.owner_before(theirs.texture) && !theirs.texture.owner_before(mine.texture);
    });
}

TEST(PropertyBlock, AnAssignedBlockHoldsWhatTheOtherHoldsWhetherOrNotItWasAlike)
{
    const auto texture = Make<Texture>(Bitmap(1, 1));
    const auto other = Make<Texture>(Bitmap(1, 1));
    // The same picture, but kept alive by another owner.
    const std::shared_ptr<Texture> aliased(other, texture.get());

    PropertyBlock flash;
    flash.SetFloat(kWhiteness, 0.3f);
    flash.SetTexture(kMainTexture, texture);
    // Changes a copy, so that flash stays the common starting point.
    const auto with = [&](auto change) {
        PropertyBlock block = flash;
        change(block);
        return block;
    };
    const PropertyBlock sources[] = {
        with([](PropertyBlock& block) { block.SetFloat(kWhiteness, 0.1f); }),
        with([&](PropertyBlock& block) { block.SetTexture(kMainTexture, other); }),
        with([&](PropertyBlock& block) { block.SetTexture(kMainTexture, aliased); }),
        with([](PropertyBlock& block) { block.SetColor(kBaseColor, Color::Green()); }),
        PropertyBlock(),
    };
    for (const PropertyBlock& source : sources) {
        PropertyBlock block = flash;
        block = source;
        EXPECT_TRUE(HoldsTheSame(block, source)) << &source - sources;
    }

    // Names in another order, as many of them.
    PropertyBlock swapped;
    // The count and the contents match the target's, so a shortcut that compared just the number
    // of properties would show here.
    swapped.SetTexture(kMainTexture, texture);
    swapped.SetFloat(kWhiteness, 0.3f);
    PropertyBlock block = flash;
    block = swapped;
    EXPECT_TRUE(HoldsTheSame(block, swapped));
    const PropertyBlock& itself = block;
    // Assigning a block to itself must not lose what it holds.
    block = itself;
    EXPECT_TRUE(HoldsTheSame(block, swapped));
}

} // namespace
} // namespace engine
