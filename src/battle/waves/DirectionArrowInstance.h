#pragma once

#include "attributes/bag/SceneObjectInstance.h"
#include "engine/Core.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// An arrow on the road that blinks a few times to show where enemies will walk, then puts itself away.
class DirectionArrowInstance : public SceneObjectInstance {
public:
    static void Describe(TypeBuilder<DirectionArrowInstance>& type);

private:
    void OnEnable() override { StartBlinking().Forget(); }
    void OnDisable() override { Release(); }
    Async<> StartBlinking();

    Ref<SpriteRenderer> _spriteRenderer;
    float _blickTime = 0;
    float _blickCount = 0;
};

} // namespace game
