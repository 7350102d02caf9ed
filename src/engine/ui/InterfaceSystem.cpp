/*
 * Lays out, draws and hit-tests the interface on all registered canvases. The layout phase fits
 * the canvases and then rebuilds whatever was marked dirty. Drawing and raycasts both turn the
 * canvases into sheets sorted back to front and walk each one's rectangles in the same order, so
 * what is drawn last is hit first. An inner canvas gets a sheet of its own, and the walk of the
 * outer one passes over it.
 */
#include "engine/ui/InterfaceSystem.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

// Rebuilding one root may mark others, so this bounds the work of a single settling; roots still
// dirty wait for the next.
constexpr int kMaxLayoutRounds = 8;

/// A canvas with what it takes over from the rectangles above it.
struct Sheet {
    const Canvas* root = nullptr;
    RectTransform* rect = nullptr;
    int sortOrder = 0;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// Treats a disabled part like a missing one.
template <class T>
T* IfEnabled(const Ref<T>& part)
{
    T* component = part.Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Nothing while a canvas above it is switched off.
std::optional<Sheet> SheetOf(const Canvas& canvas)
{
    Sheet sheet{&canvas, &canvas.GetRectTransform(), canvas.SortOrder()};
    // Climbs to the very top, so root ends as the outermost canvas while orders add up: an inner
    // order of 2 inside an outer 10 sorts as 12.
    for (const RectTransform* above = sheet.rect->ParentRect(); above; above = above->ParentRect()) {
        if (const Canvas* outer = above->Parts().canvas.Get()) {
            if (!outer->IsEnabled())
                return std::nullopt;
            sheet.root = outer;
            sheet.sortOrder += outer->SortOrder();
        }
        if (const CanvasGroup* group = IfEnabled(above->Parts().group)) {
            sheet.alpha *= group->Alpha();
            // One group above that lets presses through is enough to turn them off for the whole
            // sheet.
            sheet.blocksRaycasts &= group->BlocksRaycasts();
        }
    }
    return sheet;
}

template <class Filter>
std::vector<Sheet> SheetsBackToFront(const std::vector<Canvas*>& canvases, Filter wanted)
{
    std::vector<Sheet> sheets;
    for (const Canvas* canvas : canvases)
        if (const auto sheet = SheetOf(*canvas); sheet && wanted(*sheet))
            sheets.push_back(*sheet);
    // World canvases come first, then camera canvases by depth, then overlays; the summed order
    // decides within these. Being stable, the sort leaves ties in the order of the canvas list.
    std::ranges::stable_sort(sheets, {}, [](const Sheet& sheet) {
        const Canvas& root = *sheet.root;
        if (root.Mode() == CanvasMode::World)
            return std::pair(-kInfinity, sheet.sortOrder);
        // The camera is there when its depth is read, since a camera canvas without one counts as
        // overlay.
        return std::pair(root.IsOverlay() ? kInfinity : root.WorldCamera()->GetDepth(), sheet.sortOrder);
    });
    return sheets;
}

/// Visits the active children in drawing order, leaving out those that are canvases of their own.
template <class Visitor>
void ForEachChild(const RectTransform& rect, Visitor visit)
{
    for (const auto& child : rect.GetGameObject()->Children()) {
        // The object's own switch is enough, as the walk never goes below an inactive child.
        const RectTransform* childRect = child->IsActiveSelf() ? AsRect(child->GetTransform()) : nullptr;
        if (childRect && !childRect->Parts().canvas)
            visit(*childRect);
    }
}

void Paint(Painter& painter, const RectTransform& rect, float alpha)
{
    const auto& parts = rect.Parts();
    if (const CanvasGroup* group = IfEnabled(parts.group))
        alpha *= group->Alpha();
    // Nothing below could show either, so the whole branch is skipped. A graphic's own alpha, in
    // contrast, hides only that graphic.
    if (alpha <= 0 || rect.LocalScale().x == 0 || rect.LocalScale().y == 0)
        return;

    painter.Begin(rect.LocalToWorld(), alpha);
    if (Graphic* graphic = IfEnabled(parts.graphic); graphic && graphic->Alpha() > 0)
        graphic->Draw(painter);
    // Opened after the graphic is drawn, so a mask cuts the children but not its own object's
    // graphic. The clip ends on return, before the next sibling.
    const Painter::ClipScope scope(painter);
    if (const Mask* mask = IfEnabled(parts.mask))
        painter.Clip(mask->Window());
    ForEachChild(rect, [&](const RectTransform& child) { Paint(painter, child, alpha); });
}

float PixelsPerWorldUnit(const Camera* camera, Vector3 position)
{
    if (!camera)
        return 1;
    const Ref<Transform> eye = camera->GetTransform();
    // The near clip is the least distance, so a canvas beside or behind the eye gives no zero or
    // negative extent.
    const float distance = std::max(Dot(position - eye->Position(), eye->Forward()), camera->NearClip());
    // Pixel height over visible height: 1920 pixels across half extents of 5 give 192 pixels a
    // unit.
    return static_cast<float>(camera->PixelSize().y) / (2 * camera->HalfExtentsAt(distance).y);
}

/// Gathers what is under a screen point in drawing order.
struct HitTest {
    Vector2 screenPoint;
    const Camera* camera = nullptr;
    std::vector<Ref<RectTransform>> hits;

    bool IsInside(const RectTransform& rect, const Rect& area) const
    {
        const auto point = rect.ScreenPointToLocal(screenPoint, camera);
        // A screen point that has no counterpart on the rectangle's plane counts as outside.
        return point && area.Contains(*point);
    }

    void Visit(const RectTransform& rect)
    {
        const auto& parts = rect.Parts();
        if (const CanvasGroup* group = IfEnabled(parts.group); group && !group->BlocksRaycasts())
            return;
        const Graphic* graphic = IfEnabled(parts.graphic);
        // A scroll view takes presses over its whole rectangle, even where it has no graphic.
        if ((graphic && graphic->IsRaycastTarget() && IsInside(rect, graphic->PressArea())) ||
            (IfEnabled(parts.scrollView) && IsInside(rect, rect.LocalRect())))
            hits.emplace_back(&RectOf(rect));
        // Outside the mask's window the children are cut away and cannot be hit, but the masked
        // object itself was already tested above.
        if (const Mask* mask = IfEnabled(parts.mask); !mask || IsInside(rect, mask->Window()))
            ForEachChild(rect, [this](const RectTransform& child) { Visit(child); });
    }
};

} // namespace

InterfaceSystem::InterfaceSystem()
{
    GetSystem<RenderSystem>().SetInterfaceSource(this);
}

std::vector<Ref<RectTransform>> InterfaceSystem::Raycast(Vector2 screenPoint) const
{
    const auto takesPresses = [](const Sheet& sheet) { return sheet.blocksRaycasts && sheet.root->TakesPresses(); };
    HitTest test{screenPoint, nullptr, {}};
    for (const Sheet& sheet : SheetsBackToFront(_canvases, takesPresses)) {
        test.camera = sheet.root->EventCamera();
        // A null camera means screen pixels only for an overlay; other canvases without a camera
        // are left out.
        if (test.camera || sheet.root->IsOverlay())
            test.Visit(*sheet.rect);
    }
    // Gathered back to front, returned with the frontmost first.
    return {test.hits.rbegin(), test.hits.rend()};
}

void InterfaceSystem::ForceUpdate()
{
    // Fitting may resize canvases, so it runs before the layouts that depend on those sizes.
    const Camera* mainCamera = Camera::Main();
    for (Canvas* canvas : _canvases)
        canvas->Fit(mainCamera);
    SettleLayouts();
}

void InterfaceSystem::MarkLayoutDirty(RectTransform& rect)
{
    // Marks from inside the root being rebuilt are its own changes; queueing them would make it
    // rebuild again every round.
    if (_settling && rect.IsChildOf(_settling))
        return;
    RectTransform* root = FindLayoutRoot(rect);
    if (root && std::ranges::find(_dirtyRoots, Ref(root)) == _dirtyRoots.end())
        _dirtyRoots.emplace_back(root);
}

void InterfaceSystem::Step(Phase phase)
{
    if (phase == Phase::Layout)
        ForceUpdate();
}

void InterfaceSystem::OnQuit()
{
    GetSystem<RenderSystem>().SetInterfaceSource(nullptr);
}

void InterfaceSystem::DrawInterface(DrawList& list, const Camera* camera)
{
    const auto sheets =
        SheetsBackToFront(_canvases, [camera](const Sheet& sheet) { return sheet.root->IsSeenBy(camera); });
    if (sheets.empty())
        return;
    // Loaded on the first draw that has something to show, then kept.
    if (!_material)
        _material = GetSystem<Assets>().Load<Material>("materials/interface");

    Painter painter(list, *_material);
    for (const Sheet& sheet : sheets) {
        painter.SetPixelsPerWorldUnit(PixelsPerWorldUnit(camera, sheet.rect->Position()));
        Paint(painter, *sheet.rect, sheet.alpha);
    }
}

void InterfaceSystem::SettleLayouts()
{
    _settling = nullptr; // left set if the last rebuild ended in an error
    for (int round = 0; round < kMaxLayoutRounds && !_dirtyRoots.empty(); ++round) {
        // Takes the list away before the loop, so that marks made by a rebuild land in a fresh
        // list for the next round and do not disturb this one.
        for (const Ref<RectTransform>& root : std::exchange(_dirtyRoots, {})) {
            // A root may have been destroyed since it was marked, by an earlier rebuild for one.
            if (!root || !root->GetGameObject()->IsActiveInHierarchy())
                continue;
            _settling = root;
            RebuildLayout(*root);
        }
        _settling = nullptr;
    }
}

} // namespace engine
