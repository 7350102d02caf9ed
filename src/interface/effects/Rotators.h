#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace game {

/// Spins a rectangle, in real time.
class UiSelfRotator : public Component {
public:
    static void Describe(TypeBuilder<UiSelfRotator>& type);

private:
    void Update() override;

    Ref<RectTransform> _rectTransform;
    Vector3 _rotation; // degrees a second
};

/// Turns a panel that stands in the world to face its camera.
class WorldPanelRotator : public Component {
public:
    static void Describe(TypeBuilder<WorldPanelRotator>& type);

    void SetPanel(Ref<Canvas> panel) { _canvas = panel; }
    virtual void Rotate();

protected:
    void OnEnable() override { Rotate(); }
    void LateUpdate() override;

private:
    Ref<Canvas> _canvas;
    bool _rotateOnUpdate = false;
    Vector3 _offsetRotation;
    bool _freezeRotationZ = false;
};

} // namespace game
