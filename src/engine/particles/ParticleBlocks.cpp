/*
 * Stores particles as parallel arrays, four to a block, and steps them with vector arithmetic.
 * Adding and reading both split a flat index into a block and a lane by kLanes. Move only ages the
 * particles and reports that some have run out; DropExpired must then follow to remove them. Whole
 * blocks are stepped without a look at `_size`, so the spare lanes have to hold harmless numbers.
 */
#include "engine/particles/ParticleBlocks.h"

namespace engine {

void ParticleBlocks::Clear()
{
    _blocks.clear();
    _size = 0;
}

void ParticleBlocks::Add(const Particle& particle)
{
    // Lane 0 means that the existing blocks are full or that there are none, so a new one is
    // appended. With six particles stored, the seventh goes to lane 2 of the second block.
    const std::size_t lane = _size % kLanes;
    Block& block = lane == 0 ? _blocks.emplace_back() : _blocks.back();
    block.positionX[lane] = particle.position.x;
    block.positionY[lane] = particle.position.y;
    block.positionZ[lane] = particle.position.z;
    block.velocityX[lane] = particle.velocity.x;
    block.velocityY[lane] = particle.velocity.y;
    block.velocityZ[lane] = particle.velocity.z;
    block.red[lane] = particle.color.r;
    block.green[lane] = particle.color.g;
    block.blue[lane] = particle.color.b;
    block.alpha[lane] = particle.color.a;
    block.scale[lane] = particle.scale;
    block.size[lane] = particle.size;
    block.angle[lane] = particle.angle;
    block.spin[lane] = particle.spin;
    block.age[lane] = particle.age;
    block.lifetime[lane] = particle.lifetime;
    ++_size;
}

// Gathers the lanes into a copy, so changing the result leaves the stored particle as it was. The
// index must be below Size(); it is not checked.
Particle ParticleBlocks::operator[](std::size_t index) const
{
    const Block& block = _blocks[index / kLanes];
    const std::size_t lane = index % kLanes;
    return {
        .position = {block.positionX[lane], block.positionY[lane], block.positionZ[lane]},
        .velocity = {block.velocityX[lane], block.velocityY[lane], block.velocityZ[lane]},
        .color = {block.red[lane], block.green[lane], block.blue[lane], block.alpha[lane]},
        .scale = block.scale[lane],
        .size = block.size[lane],
        .angle = block.angle[lane],
        .spin = block.spin[lane],
        .age = block.age[lane],
        .lifetime = block.lifetime[lane],
    };
}

bool ParticleBlocks::Move(float deltaTime, float damping, Vector3 down, float gravity)
{
    using Mask = std::int32_t __attribute__((vector_size(sizeof(Lanes))));
    Mask expired{};
    for (Block& block : _blocks) {
        // Each lane takes, axis by axis, the sums and products that the whole vectors would, in their order.
        const Lanes pull = gravity * block.scale * deltaTime;
        // The velocity is brought up to date first, and the position then moves by the new one. A
        // spare lane has scale 0, which makes its pull 0 and keeps it still.
        block.velocityX = block.velocityX * damping + down.x * pull;
        block.velocityY = block.velocityY * damping + down.y * pull;
        block.velocityZ = block.velocityZ * damping + down.z * pull;
        block.positionX += block.velocityX * deltaTime;
        block.positionY += block.velocityY * deltaTime;
        block.positionZ += block.velocityZ * deltaTime;
        block.angle += block.spin * deltaTime;
        block.age += deltaTime;
        // The comparison gives -1 in a lane where it holds and 0 elsewhere, so the OR collects,
        // lane by lane, expiries from all blocks.
        expired |= block.age >= block.lifetime;
    }
    return (expired[0] | expired[1] | expired[2] | expired[3]) != 0;
}

void ParticleBlocks::DropExpired()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _size; ++i) {
        // Each particle is read before a later one is written over it.
        const Block& block = _blocks[i / kLanes];
        const std::size_t lane = i % kLanes;
        if (block.age[lane] >= block.lifetime[lane])
            continue;
        // Until the first expired particle is met, `kept` equals `i` and nothing needs copying.
        if (kept != i)
            CopyLane(block, lane, _blocks[kept / kLanes], kept % kLanes);
        ++kept;
    }
    _size = kept;
    _blocks.resize((kept + kLanes - 1) / kLanes);
    // With 5 kept, (5 + 3) / 4 leaves two blocks, and lanes 1 to 3 of the second are reset. Stale
    // particles there would make Move report expiries again and again. For a multiple of four, 0
    // included, the loop does not run, so back() is not called on an empty vector.
    for (std::size_t lane = kept % kLanes; lane != 0 && lane < kLanes; ++lane)
        CopyLane(Block(), 0, _blocks.back(), lane);
}

void ParticleBlocks::CopyLane(const Block& from, std::size_t fromLane, Block& to, std::size_t toLane)
{
    // A member of Block that is absent from kNumbers would stay behind when its particle changes
    // lanes.
    for (const auto number : kNumbers)
        (to.*number)[toLane] = (from.*number)[fromLane];
}

} // namespace engine
