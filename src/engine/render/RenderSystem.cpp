/*
 * Draws each frame into an off-screen texture and then presents it in the window. Step and Capture
 * lead to DrawFrame, which takes the cameras in order: CollectVisible fills the shared draw list
 * with the renderers in view, the painter draws it, and the interface follows through the same
 * list. Renderers and cameras are held as plain pointers, so they must be removed before they are
 * destroyed. The painter exists between EnableDrawing and DisableDrawing; without it draws return
 * at once and reading pixels throws.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FramePainter.h"

namespace engine {

namespace {

/// At the sides of a wide window, and wherever no camera draws.
constexpr Color kSurround{0.14f, 0.11f, 0.23f};

} // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

void RenderSystem::EnableDrawing()
{
    if (!_painter)
        _painter = std::make_unique<FramePainter>(_globals);
}

void RenderSystem::DisableDrawing()
{
    _painter.reset();
}

void RenderSystem::Step(Phase phase)
{
    if (phase == Phase::Draw && !_paused)
        DrawFrame();
}

void RenderSystem::DrawFrame()
{
    if (!_painter)
        return;
    const Vector2Int size = Screen::Size();
    // The screen texture is made on the first frame and again when the view's size changes;
    // otherwise it is reused.
    if (!_screen || Vector2Int(_screen->Width(), _screen->Height()) != size)
        _screen = Make<RenderTexture>(size.x, size.y);
    _painter->Clear(*_screen, kSurround);

    // Textures come first, so that the screen shows this frame's pictures.
    std::vector<Camera*> cameras = _cameras;
    // False sorts before true, so a camera with a target texture and depth 5 goes before a screen
    // camera with depth -1. Equal keys stay in the order the cameras were added, and sorting a
    // copy leaves _cameras in that order.
    std::ranges::stable_sort(
        cameras, {}, [](const Camera* camera) { return std::pair(!camera->TargetTexture(), camera->GetDepth()); });
    for (const Camera* camera : cameras)
        DrawCamera(*camera);
    DrawInterface(*_screen, nullptr, View::Flat(size));
    _painter->Present(*_screen, Screen::Origin(), kSurround);

    const FramePainter::Totals totals = _painter->EndFrame();
    _drawCalls = totals.drawCalls;
    _triangleCount = totals.triangles;
}

Bitmap RenderSystem::Capture()
{
    if (!_painter)
        throw Error("Nothing can be captured before drawing is enabled");
    // Besides bringing the picture up to date, this makes sure that _screen exists before it is
    // read.
    DrawFrame();
    Bitmap window(Screen::WindowSize().x, Screen::WindowSize().y, Rgba::From(kSurround));
    window.Paste(ReadPixels(*_screen), Screen::Origin().x, Screen::Origin().y);
    return window;
}

Bitmap RenderSystem::ReadPixels(const RenderTexture& texture)
{
    if (!_painter)
        throw Error("No pixels can be read before drawing is enabled");
    return _painter->ReadPixels(texture);
}

void RenderSystem::Clear(const RenderTexture& target, const Color& color)
{
    if (_painter)
        _painter->Clear(target, color);
}

void RenderSystem::Blit(const Texture* source, const RenderTexture& target, const Material* material)
{
    if (_painter)
        _painter->Blit(source, target, material);
}

void RenderSystem::Splat(const RenderTexture& target, const DrawList& list)
{
    if (_painter)
        _painter->DrawFlat(target, list, View::Flat({1, 1}));
}

void RenderSystem::Render(const RenderTexture& target, const DrawList& list, const View& view, const Color& background)
{
    if (_painter)
        _painter->DrawWorld(target, list, view, background);
}

void RenderSystem::Add(Renderer& renderer)
{
    renderer._listSlot = _renderers.size();
    _renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer)
{
    // Pooled shots and effects come and go by the hundred each second: leave a gap rather than shift the rest.
    const std::size_t slot = renderer._listSlot;
    // A renderer that is not in the list may carry an old slot, or the initial 0, that belongs to
    // another, so the pointer is compared as well.
    if (slot >= _renderers.size() || _renderers[slot] != &renderer)
        return;
    _renderers[slot] = nullptr;
    // With 10 slots the sixth gap sets off the sweep, so its cost is spread over many removals.
    if (++_gaps > _renderers.size() / 2)
        CloseGaps();
}

void RenderSystem::CloseGaps()
{
    std::erase(_renderers, nullptr);
    // Closing up moves the renderers behind a gap, so each must learn its new slot or Remove would
    // not find it.
    for (std::size_t slot = 0; slot < _renderers.size(); ++slot)
        _renderers[slot]->_listSlot = slot;
    _gaps = 0;
}

void RenderSystem::Add(Camera& camera)
{
    _cameras.push_back(&camera);
}

void RenderSystem::Remove(Camera& camera)
{
    std::erase(_cameras, &camera);
}

void RenderSystem::DrawCamera(const Camera& camera)
{
    const RenderTexture& target = camera.TargetTexture() ? *camera.TargetTexture() : *_screen;
    const View view = camera.GetView();
    const bool clearsColor = camera.GetClearMode() == ClearMode::Color;
    CollectVisible(camera);
    _painter->DrawWorld(target, _list, view, clearsColor ? std::optional(camera.BackgroundColor()) : std::nullopt);
    DrawInterface(target, &camera, view);
}

void RenderSystem::CollectVisible(const Camera& camera)
{
    const Frustum frustum = camera.GetFrustum();
    _list.Clear();
    // The loop below dereferences each entry, so gaps must be closed first. For the same reason a
    // renderer's Draw must not enable or disable renderers while the loop walks the list.
    if (_gaps > 0)
        CloseGaps();
    for (Renderer* renderer : _renderers) {
        if (camera.CullingMask().Contains(renderer->GetGameObject()->Layer()) &&
            frustum.Intersects(renderer->GetBounds())) {
            _list.SetSortingOrder(renderer->SortingOrder());
            renderer->Draw(_list, camera);
        }
    }
}

void RenderSystem::DrawInterface(const RenderTexture& target, const Camera* camera, const View& view)
{
    if (!_interfaceSource)
        return;
    _list.Clear();
    _interfaceSource->DrawInterface(_list, camera);
    _painter->DrawFlat(target, _list, view);
}

} // namespace engine
