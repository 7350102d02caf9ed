#pragma once

#include "presentation/destroyables/Destroyable.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Scenery that swaps itself for a shattered twin, whose pieces all take the blow. It is never mended.
class DestroyableObject : public Destroyable {
public:
    static void Describe(TypeBuilder<DestroyableObject>& type);

    void Destroy(Vector3 force) override;
    /// Takes every active piece of the twin. It does this by itself when content lists none.
    void CollectDestroyables();

private:
    Ref<GameObject> _solidObject;
    Ref<GameObject> _shatteredObject;
    std::vector<Ref<Destroyable>> _destroyables;
};

/// A shard that flies off; one without a body just vanishes.
class DestroyablePiece : public Destroyable {
public:
    static void Describe(TypeBuilder<DestroyablePiece>& type);

    void Destroy(Vector3 force) override;

private:
    Ref<Rigidbody> _rigidbody;
};

} // namespace game
