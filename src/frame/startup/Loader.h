#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Component.h"

namespace game {

/// The whole of the first scene: it replaces that scene with the bootstrap scene.
class Loader : public Component {
public:
    static constexpr char kFirstScene[] = "scenes/loader";

    static void Describe(TypeBuilder<Loader>& type);

private:
    void Start() override;

    AssetReference _bootstrapScene;
};

} // namespace game
