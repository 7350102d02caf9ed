#pragma once

#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

/// Settles the layouts that have changed, draws the canvases and finds what is under a finger.
class InterfaceSystem : public System, private InterfaceSource {
public:
    InterfaceSystem();

    /// Every rectangle that takes a press at a screen point, the front one first.
    std::vector<Ref<RectTransform>> Raycast(Vector2 screenPoint) const;
    /// Fits the canvases and settles every changed layout now, instead of at the end of the frame.
    void ForceUpdate();
    void MarkLayoutDirty(RectTransform& rect);

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    void Step(Phase phase) override;
    void OnQuit() override;
    void DrawInterface(DrawList& list, const Camera* camera) override;

private:
    void SettleLayouts();

    std::vector<Canvas*> _canvases;
    std::vector<Ref<RectTransform>> _dirtyRoots;
    Ref<RectTransform> _settling;
    std::shared_ptr<Material> _material;
};

} // namespace engine
