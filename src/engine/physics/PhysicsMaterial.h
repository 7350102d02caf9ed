#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// What a surface is made of: how bodies slide and bounce on it, and which effect a shot leaves there.
class PhysicsMaterial : public Asset {
public:
    static constexpr float kDefaultFriction = 0.6f;

    static void Describe(TypeBuilder<PhysicsMaterial>& type);

    float Friction() const { return _friction; }
    float Bounciness() const { return _bounciness; }

private:
    float _friction = kDefaultFriction;
    float _bounciness = 0.0f;
};

} // namespace engine
