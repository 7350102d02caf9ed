#include "engine/particles/ParticleBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {
namespace {

/// A particle whose numbers all differ, with a negative zero where a sum could lose its sign.
Particle Numbered(int index, float lifetime)
{
    const auto n = static_cast<float>(index);
    return {.position = {n, -0.0f, n * 0.3f},
            .velocity = {-0.0f, 1.7f + n, -2.1f * n},
            .color = {0.1f * n, 0.2f, 0.3f, 0.4f},
            .scale = 0.5f + n,
            .size = 0.25f * n,
            .angle = 10 * n,
            .spin = -3.3f * n,
            .lifetime = lifetime};
}

/// The step as a list of whole particles takes it.
void MoveWhole(Particle& particle, float deltaTime, float damping, Vector3 down, float gravity)
{
    particle.velocity = particle.velocity * damping + down * (gravity * particle.scale * deltaTime);
    particle.position += particle.velocity * deltaTime;
    particle.angle += particle.spin * deltaTime;
    particle.age += deltaTime;
}

void ExpectSameBits(const Particle& actual, const Particle& expected)
{
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(Particle)), 0)
        << actual.position.x << " " << expected.position.x << ", age " << actual.age << " " << expected.age;
}

TEST(ParticleBlocks, MoveAsWholeParticlesDoAndDropTheExpiredInTheirOrder)
{
    // Seven fill a block and part of the next; those of lifetime 0.1 expire after the first step.
    const float lifetimes[] = {0.1f, 5, 5, 0.1f, 5, 0.1f, 5};
    ParticleBlocks blocks;
    std::vector<Particle> whole;
    for (int i = 0; i < std::ssize(lifetimes); ++i) {
        whole.push_back(Numbered(i, lifetimes[i]));
        blocks.Add(whole.back());
    }
    const Vector3 down = Normalized(Vector3(0.2f, -1, 0.1f));
    for (const float step : {0.25f, 1.0f / 60}) {
        SCOPED_TRACE(step);
        const bool isDue = std::ranges::any_of(whole, [step](const Particle& p) { return p.age + step >= p.lifetime; });
        for (Particle& particle : whole)
            MoveWhole(particle, step, 0.75f, down, 9.8f);
        EXPECT_EQ(blocks.Move(step, 0.75f, down, 9.8f), isDue);
        std::erase_if(whole, [](const Particle& p) { return p.age >= p.lifetime; });
        blocks.DropExpired();
        ASSERT_EQ(blocks.Size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i)
            ExpectSameBits(blocks[i], whole[i]);
    }

    // The lanes left spare by the dropped ones neither expire nor show up in a new particle.
    EXPECT_FALSE(blocks.Move(0, 1, kDown, 0));
    blocks.Add(Numbered(9, 5));
    ExpectSameBits(blocks[whole.size()], Numbered(9, 5));
    blocks.Clear();
    EXPECT_TRUE(blocks.IsEmpty());
    EXPECT_FALSE(blocks.Move(1, 1, kDown, 0));
}

} // namespace
} // namespace engine
