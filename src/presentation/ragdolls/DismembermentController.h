#pragma once

#include "engine/Core.h"

namespace engine {
class Renderer;
class Rigidbody;
} // namespace engine

namespace game {

/// A loose piece, and the bone that it comes off.
struct BoneRigidbodyPair {
    static void Describe(TypeBuilder<BoneRigidbodyPair>& type);

    Ref<Transform> bone;
    Ref<Rigidbody> rigidbody;
};

/// One way to come apart: what is left of the figure, and what flies off.
struct MemberVariant {
    static void Describe(TypeBuilder<MemberVariant>& type);

    Ref<Renderer> view;
    std::vector<BoneRigidbodyPair> rigidbodyPairs;
};

/// Knocks pieces off a dying figure, in one of several ways.
class DismembermentController : public Component {
public:
    static void Describe(TypeBuilder<DismembermentController>& type);

    void Execute();
    /// Makes the figure whole again.
    void Reset();
    void DisableRigidbodies();

private:
    void OnEnable() override { _container->SetActive(false); }
    void OnDisable() override { Reset(); }
    void SetLoose(const BoneRigidbodyPair& pair) const;

    Ref<GameObject> _container;
    float _force = 1;
    float _torqueForce = 1;
    std::vector<MemberVariant> _variants; // the first is the whole figure
};

} // namespace game
