#pragma once

#include "engine/math/Color.h"

#include <limits>
#include <vector>

namespace engine {

/// One sprite that a particle system has thrown out.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float scale = 1; // of the system when the particle left it
    float size = 1;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// The particles of one system, in their order, kept four to a block with each of their numbers side by side, so that
/// a step moves four with each instruction. The spare lanes of the last block hold particles that never expire.
class ParticleBlocks {
public:
    std::size_t Size() const { return _size; }
    bool IsEmpty() const { return _size == 0; }
    void Clear();
    void Add(const Particle& particle);
    Particle operator[](std::size_t index) const;

    /// Ages and moves each over the time, its velocity damped and then pulled along `down` by the gravity at its
    /// scale. True when one has lived its time.
    bool Move(float deltaTime, float damping, Vector3 down, float gravity);
    /// Keeps the others in their order.
    void DropExpired();

private:
    static constexpr std::size_t kLanes = 4;
    using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));

    static constexpr float kNever = std::numeric_limits<float>::infinity();

    /// A lane that no particle has taken never expires, and moves nowhere.
    struct Block {
        Lanes positionX{}, positionY{}, positionZ{};
        Lanes velocityX{}, velocityY{}, velocityZ{};
        Lanes red{}, green{}, blue{}, alpha{};
        Lanes scale{}, size{}, angle{}, spin{}, age{};
        Lanes lifetime{kNever, kNever, kNever, kNever};
    };

    static constexpr Lanes Block::* kNumbers[] = {
        &Block::positionX, &Block::positionY, &Block::positionZ, &Block::velocityX,
        &Block::velocityY, &Block::velocityZ, &Block::red,       &Block::green,
        &Block::blue,      &Block::alpha,     &Block::scale,     &Block::size,
        &Block::angle,     &Block::spin,      &Block::age,       &Block::lifetime,
    };

    static void CopyLane(const Block& from, std::size_t fromLane, Block& to, std::size_t toLane);

    std::vector<Block> _blocks;
    std::size_t _size = 0;
};

} // namespace engine
