#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

class Camera;
class FramePainter;
class Renderer;
class RenderTexture;
struct View;

/// Supplies the interface, which is drawn in the order given on top of each camera's world.
class InterfaceSource {
public:
    /// Asked once for each camera, for triangles in world space, and last with none, for triangles in screen pixels.
    virtual void DrawInterface(DrawList& list, const Camera* camera) = 0;

protected:
    ~InterfaceSource() = default;
};

/// Draws every camera at the end of the frame. Until drawing is enabled it needs no GPU and its draws do nothing.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// An OpenGL ES 3.0 context must be current from now until drawing is disabled or the application ends.
    void EnableDrawing();
    void DisableDrawing();
    bool IsDrawing() const { return _painter != nullptr; }
    /// While paused, frames are drawn only by `DrawFrame` and `Capture`.
    void SetPaused(bool paused) { _paused = paused; }

    void Step(Phase phase) override;
    void DrawFrame();
    /// Draws the frame as things stand and reads the whole window back.
    Bitmap Capture();
    Bitmap ReadPixels(const RenderTexture& texture);
    /// Of the last frame drawn, with the draws into textures that led up to it.
    int DrawCalls() const { return _drawCalls; }
    int TriangleCount() const { return _triangleCount; }

    /// Values that every shader sees unless its material has its own.
    PropertyBlock& Globals() { return _globals; }

    void Clear(const RenderTexture& target, const Color& color);
    /// Covers `target` with one quad, `source` being its "_MainTex". With no material it is a plain copy.
    void Blit(const Texture* source, const RenderTexture& target, const Material* material = nullptr);
    /// Draws over what `target` holds. The x and y of the positions run from 0 to 1 across it.
    void Splat(const RenderTexture& target, const DrawList& list);
    /// Replaces what `target` holds with a picture of `list`.
    void Render(const RenderTexture& target, const DrawList& list, const View& view, const Color& background);

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// Null takes the source away.
    void SetInterfaceSource(InterfaceSource* source) { _interfaceSource = source; }

private:
    void DrawCamera(const Camera& camera);
    void CollectVisible(const Camera& camera);
    void DrawInterface(const RenderTexture& target, const Camera* camera, const View& view);
    void CloseGaps();

    std::unique_ptr<FramePainter> _painter;
    std::shared_ptr<RenderTexture> _screen;
    std::vector<Renderer*> _renderers; // in the order they were enabled, with gaps where one has gone
    std::size_t _gaps = 0;
    std::vector<Camera*> _cameras;
    InterfaceSource* _interfaceSource = nullptr;
    PropertyBlock _globals;
    DrawList _list;
    bool _paused = false;
    int _drawCalls = 0;
    int _triangleCount = 0;
};

} // namespace engine
