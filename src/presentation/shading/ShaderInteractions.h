#pragma once

#include "engine/Core.h"

namespace engine {
class Material;
class RenderTexture;
} // namespace engine

namespace game {

/// Someone who wades through the plants. It publishes where it is, and a picture of how it pushes them aside.
class ShaderInteractionObject : public Component {
public:
    static void Describe(TypeBuilder<ShaderInteractionObject>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    std::shared_ptr<Material> _material; // draws the picture
    float _radius = 5;
    std::shared_ptr<RenderTexture> _renderTexture;
    bool _isDrawn = false;
};

enum class InteractType { None, Push, Squash };

/// A plant that sways in the wind, and gives way to whoever wades through it.
class ShaderInteractionSubject : public Component {
public:
    static void Describe(TypeBuilder<ShaderInteractionSubject>& type);

private:
    void Awake() override;
    void EnableKeywords(Material& material) const;

    InteractType _interactType = InteractType::None;
    bool _windInfluence = true;
};

} // namespace game
