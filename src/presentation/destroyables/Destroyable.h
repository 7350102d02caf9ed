#pragma once

#include "engine/Core.h"

namespace game {

/// Scenery that can be broken, or one of the pieces that it breaks into.
class Destroyable : public Component {
public:
    virtual void Destroy(Vector3 force) = 0;

    Event<Ref<Destroyable>> OnDestroyed;
};

} // namespace game
