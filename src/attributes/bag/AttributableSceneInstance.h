#pragma once

#include "attributes/bag/IAttributable.h"
#include "attributes/bag/SceneObjectInstance.h"

namespace game {

/// A bag that is a pooled scene object: a unit, a projectile, a device. It keeps its attributes in the pool.
class AttributableSceneInstance : public SceneObjectInstance, public IAttributable {
public:
    static void Describe(TypeBuilder<AttributableSceneInstance>& type);
};

} // namespace game
